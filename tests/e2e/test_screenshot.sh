#!/usr/bin/env bash
# The launcher's screenshot through the real save dialog: a BMP and a JPEG of the whole screen,
# without the launcher, and the launcher back at its place afterwards.
# Usage: test_screenshot.sh PATH-TO-INKVARA

# shellcheck source=tests/e2e/lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

BINARY=${1:?usage: test_screenshot.sh PATH-TO-INKVARA}

W=1280
H=800
SHOT_BUTTON=(780 20)
TITLE='保存截屏'

e2e_start_xvfb "$W" "$H"
PIC=$E2E_TMP/picture.png
e2e_make_picture "$PIC" "$W" "$H" '#203040' '#d0b090' '#ff0000 610 3 700 30' '#00ff00 100 100 300 200'
e2e_set_root_picture "$PIC"
e2e_start_program "$BINARY"
e2e_wait_window mainfrm

# Opens the dialog, picks the file-type entry (1 or 2) and confirms the typed name.
save_through_dialog() {
    local entry=$1 name=$2 dialog
    e2e_click "${SHOT_BUTTON[@]}"
    e2e_wait_window "$TITLE"
    dialog=$E2E_WINDOW
    read -r dx dy dw dh <<<"$(e2e_window_geometry "$dialog")"
    # The file-type list and the name field stand at the dialog's bottom left.
    xdotool mousemove --sync $((dx + 228)) $((dy + dh - 25)) click 1
    sleep 0.3
    if [ "$entry" -eq 1 ]; then xdotool key Home Return; else xdotool key End Return; fi
    xdotool mousemove --sync $((dx + 300)) $((dy + dh - 54)) click 1
    xdotool key ctrl+a
    xdotool type --delay 20 "$name"
    xdotool key Return
    e2e_wait_window_gone "$TITLE"
}

file_ready() { [ -s "$1" ]; }

save_through_dialog 1 "$E2E_TMP/shot.jpg"
e2e_poll "$E2E_TIMEOUT" file_ready "$E2E_TMP/shot.bmp" || e2e_fail "no shot.bmp was written"
[ ! -e "$E2E_TMP/shot.jpg" ] || e2e_fail "the typed extension was kept"
[ "$(identify -format '%m %w %h' "$E2E_TMP/shot.bmp")" = "BMP3 $W $H" ] || e2e_fail "shot.bmp is not a ${W}x${H} BMP"
diff=$(e2e_count_diff "$E2E_TMP/shot.bmp" "$PIC")
[ "$diff" -eq 0 ] || e2e_fail "the screenshot differs from the screen in $diff pixels (the launcher in it?)"
e2e_wait_window mainfrm
[ "$(e2e_window_geometry "$E2E_WINDOW")" = "600 0 331 38" ] || e2e_fail "the launcher is not back at 600,0"

save_through_dialog 2 "$E2E_TMP/shot2"
e2e_poll "$E2E_TIMEOUT" file_ready "$E2E_TMP/shot2.jpg" || e2e_fail "no shot2.jpg was written"
[ "$(identify -format '%m %w %h' "$E2E_TMP/shot2.jpg")" = "JPEG $W $H" ] || e2e_fail "shot2.jpg is not a ${W}x${H} JPEG"
e2e_wait_window mainfrm
e2e_log "PASS"
