#!/usr/bin/env bash
# The usage-notes box opened from the launcher on a real X server: centred, showing its text,
# a new box for every click, the newer one on top.
# Usage: test_about.sh PATH-TO-INKVARA

# shellcheck source=tests/e2e/lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

BINARY=${1:?usage: test_about.sh PATH-TO-INKVARA}

W=1280
H=800
HELP_BUTTON=(876 20)
TITLE='关于帮助'

e2e_start_xvfb "$W" "$H"
PIC=$E2E_TMP/picture.png
e2e_make_picture "$PIC" "$W" "$H" '#102030' '#304050'
e2e_set_root_picture "$PIC"
e2e_start_program "$BINARY"
e2e_wait_window mainfrm

e2e_click "${HELP_BUTTON[@]}"
e2e_wait_window "$TITLE"
FIRST=$E2E_WINDOW
read -r x y w h <<<"$(e2e_window_geometry "$FIRST")"
[ "$w" -eq 384 ] && [ "$h" -eq 247 ] || e2e_fail "the box is ${w}x${h}, expected 384x247"
[ "$x" -eq $(((W - w) / 2)) ] && [ "$y" -eq $(((H - h) / 2)) ] || e2e_fail "the box at $x,$y is not centred"

# The title line stands in the first row of the memo, indented by its blanks, in navy text.
has_title() {
    local file="$E2E_TMP/box.png" navy
    e2e_grab "$file" || return 1
    navy=$(convert "$file" -crop "200x18+$((x + 100))+$((y + 2))" +repage \
        -fx 'r < 0.15 && g < 0.15 && b > 0.35 && b < 0.65 ? 1 : 0' -format '%[fx:round(mean*w*h)]' info:)
    [ "$navy" -gt 10 ]
}
e2e_poll "$E2E_TIMEOUT" has_title || e2e_fail "the box does not show its title line"

e2e_click "${HELP_BUTTON[@]}"
e2e_poll "$E2E_TIMEOUT" bash -c "[ \$(xdotool search --onlyvisible --name '^$TITLE\$' | wc -l) -eq 2 ]" ||
    e2e_fail "a second click did not open a second box"
SECOND=$(xdotool search --onlyvisible --name "^$TITLE\$" | grep -vx "$FIRST" | head -n 1)
[ "$(e2e_window_geometry "$SECOND")" = "$x $y $w $h" ] || e2e_fail "the second box is not at the first one's place"
# xwininfo lists the root's children from the top of the stack down: the newer box comes first.
order=$(xwininfo -root -children | awk '/^ +0x/ {print $1}' | while read -r id; do printf '%d\n' "$id"; done |
    grep -nx -e "$FIRST" -e "$SECOND" | cut -d: -f2 | tr '\n' ' ')
[ "$order" = "$SECOND $FIRST " ] || e2e_fail "the newer box is not on top (stacking: $order)"
e2e_program_running || e2e_fail "the program ended"
e2e_log "PASS"
