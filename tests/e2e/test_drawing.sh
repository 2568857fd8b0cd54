#!/usr/bin/env bash
# Drawing on the frozen screen with the real program: a freehand stroke, a rectangle chosen from
# the right-click menu, and the eraser bringing the frozen screen back.
# Usage: test_drawing.sh PATH-TO-INKVARA

# shellcheck source=tests/e2e/lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

BINARY=${1:?usage: test_drawing.sh PATH-TO-INKVARA}

W=1280
H=800
PEN_TOOLBAR_RECT=600,0,900,38
PEN_BUTTON=(717 20)
ERASER_BUTTON=(749 20)
PEN_EXIT_BUTTON=(879 20)
RED=FF0000

step() { e2e_log "--- $*"; }

# Presses the left button at the first point, moves through the others and releases at the last.
# The pause lets the program take each move: the desktop merges moves that queue up.
drag() {
    local args=(mousemove --sync "$1" "$2" mousedown 1)
    shift 2
    while [ $# -ge 2 ]; do
        args+=(sleep 0.05 mousemove --sync "$1" "$2")
        shift 2
    done
    args+=(mouseup 1)
    xdotool "${args[@]}"
}

# True once a fresh grab shows the rectangle X Y WIDTH HEIGHT exactly as in PICTURE.
region_matches() {
    local picture=$1 file="$E2E_TMP/poll.png"
    shift
    e2e_grab "$file" && [ "$(e2e_count_region_diff "$file" "$picture" "$@")" -eq 0 ]
}

# True once a fresh grab has that colour at that pixel.
pixel_is() {
    local file="$E2E_TMP/poll.png"
    e2e_grab "$file" && [ "$(e2e_pixel "$file" "$1" "$2")" = "$3" ]
}

expect_pixel() {
    local file=$1 x=$2 y=$3 expected=$4 what=$5 actual
    actual=$(e2e_pixel "$file" "$x" "$y")
    [ "$actual" = "$expected" ] || e2e_fail "$what: pixel $x,$y is $actual, expected $expected"
}

e2e_start_xvfb "$W" "$H"
PIC=$E2E_TMP/picture.png
e2e_make_picture "$PIC" "$W" "$H" '#304050' '#c0a080' '#0000ff 150 250 450 350' '#ffffff 650 100 950 350'
e2e_set_root_picture "$PIC"
e2e_wait_screen_equals "$E2E_TMP/desktop.png" "$PIC" || e2e_fail "the root picture did not reach the screen"

e2e_start_program "$BINARY"
e2e_wait_window mainfrm
e2e_click "${PEN_BUTTON[@]}"
e2e_wait_window Form1
e2e_wait_screen_equals "$E2E_TMP/pen.png" "$PIC" "$PEN_TOOLBAR_RECT" ||
    e2e_fail "the screen pen does not show the frozen screen ($E2E_LAST_DIFF pixels differ)"

step "a freehand stroke in the pen colour"
drag 200 300 250 300 300 300 350 300 400 300
e2e_poll "$E2E_TIMEOUT" pixel_is 390 300 "$RED" || e2e_fail "the freehand stroke does not appear"
e2e_grab "$E2E_TMP/stroke.png"
for x in 210 260 330 390; do expect_pixel "$E2E_TMP/stroke.png" "$x" 300 "$RED" "the freehand stroke"; done
expect_pixel "$E2E_TMP/stroke.png" 260 302 "$(e2e_pixel "$PIC" 260 302)" "beside the one-pixel stroke"

step "a rectangle chosen from the right-click menu"
xdotool mousemove --sync 500 500 click 3
# The menu opens at the pointer; the keyboard walks to its third item, the rectangle.
xdotool key --delay 50 Down Down Down Return
drag 700 150 760 200 820 260 900 300
e2e_poll "$E2E_TIMEOUT" pixel_is 800 299 "$RED" || e2e_fail "the rectangle does not appear"
e2e_grab "$E2E_TMP/rect.png"
expect_pixel "$E2E_TMP/rect.png" 800 150 "$RED" "the rectangle's top edge"
expect_pixel "$E2E_TMP/rect.png" 700 220 "$RED" "the rectangle's left edge"
expect_pixel "$E2E_TMP/rect.png" 899 220 "$RED" "the rectangle's right edge"
expect_pixel "$E2E_TMP/rect.png" 800 299 "$RED" "the rectangle's bottom edge"
expect_pixel "$E2E_TMP/rect.png" 800 220 "$(e2e_pixel "$PIC" 800 220)" "inside the rectangle"
diff=$(e2e_count_region_diff "$E2E_TMP/rect.png" "$PIC" 0 400 1280 400)
[ "$diff" -eq 0 ] || e2e_fail "the menu or a band left $diff pixels behind below the drawings"

step "the eraser brings the frozen screen back under its path"
e2e_click "${ERASER_BUTTON[@]}"
drag 190 300 220 300 250 300 280 300 310 300 340 300 370 300 400 300 420 300
if ! e2e_poll "$E2E_TIMEOUT" region_matches "$PIC" 190 290 220 20; then
    e2e_grab "$E2E_TMP/erased.png"
    e2e_fail "the eraser left $(e2e_count_region_diff "$E2E_TMP/erased.png" "$PIC" 190 290 220 20) pixels of the stroke or its outline"
fi
e2e_grab "$E2E_TMP/erased.png"
expect_pixel "$E2E_TMP/erased.png" 800 150 "$RED" "the rectangle away from the eraser"

e2e_click "${PEN_EXIT_BUTTON[@]}"
e2e_wait_window_gone Form1
e2e_wait_window mainfrm
e2e_log "PASS"
