#!/usr/bin/env bash
# Writing typed text onto the frozen screen with the real program: a double-click, Chinese and
# Latin text typed into the panel, and "写到屏幕上" put the text where the double-click was.
# Usage: test_text.sh PATH-TO-INKVARA

# shellcheck source=tests/e2e/lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

BINARY=${1:?usage: test_text.sh PATH-TO-INKVARA}

W=1280
H=800
PEN_BUTTON=(717 20)
WRITE_BUTTON=(861 245)
PANEL=(600 40 321 225)

# Counts the nearly black pixels of a rectangle X Y WIDTH HEIGHT of a picture: the text's.
dark_pixels() {
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace Gray -threshold 25% -negate \
        -format '%[fx:round(mean*w*h)]' info:
}

e2e_start_xvfb "$W" "$H"
PIC=$E2E_TMP/picture.png
e2e_make_picture "$PIC" "$W" "$H" '#c0d0e0' '#e0e8f0'
e2e_set_root_picture "$PIC"
e2e_start_program "$BINARY"
e2e_wait_window mainfrm
e2e_click "${PEN_BUTTON[@]}"
e2e_wait_window Form1
e2e_wait_screen_equals "$E2E_TMP/pen.png" "$PIC" 600,0,900,38 || e2e_fail "the screen pen did not open on the picture"

xdotool mousemove --sync 200 300 click --repeat 2 --delay 60 1
panel_shown() { e2e_grab "$E2E_TMP/poll.png" && [ "$(e2e_count_region_diff "$E2E_TMP/poll.png" "$PIC" "${PANEL[@]}")" -gt 1000 ]; }
e2e_poll "$E2E_TIMEOUT" panel_shown || e2e_fail "the double-click did not open the text panel"
[ "$(dark_pixels "$E2E_TMP/poll.png" 190 290 300 60)" -eq 0 ] || e2e_fail "something dark stood at the text's place before writing"

xdotool type --delay 40 "Hello 中文"
xdotool key Return
xdotool type --delay 40 "line2"
e2e_click "${WRITE_BUTTON[@]}"
written() { e2e_grab "$E2E_TMP/written.png" && [ "$(dark_pixels "$E2E_TMP/written.png" 195 295 200 50)" -gt 60 ]; }
e2e_poll "$E2E_TIMEOUT" written || e2e_fail "no text appeared at the double-click point"
# Both lines: the second one 20 pixels under the first.
[ "$(dark_pixels "$E2E_TMP/written.png" 195 296 200 18)" -gt 30 ] || e2e_fail "the first line is missing"
[ "$(dark_pixels "$E2E_TMP/written.png" 195 320 200 18)" -gt 15 ] || e2e_fail "the second line is missing"
[ "$(dark_pixels "$E2E_TMP/written.png" 100 200 80 80)" -eq 0 ] || e2e_fail "text appeared away from the double-click point"
panel_gone() { e2e_grab "$E2E_TMP/poll.png" && [ "$(e2e_count_region_diff "$E2E_TMP/poll.png" "$PIC" "${PANEL[@]}")" -eq 0 ]; }
e2e_poll "$E2E_TIMEOUT" panel_gone || e2e_fail "the text panel did not close"
e2e_log "PASS"
