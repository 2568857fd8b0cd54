#!/usr/bin/env bash
# The launcher on a real X server: where it stands, opening the screen pen on a frozen picture of
# the screen, closing it again, and ending the program.
# Usage: test_launcher.sh PATH-TO-INKVARA

# shellcheck source=tests/e2e/lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

BINARY=${1:?usage: test_launcher.sh PATH-TO-INKVARA}

W=1280
H=800
# Where the windows stand, as X0,Y0,X1,Y1 with the far edges excluded.
LAUNCHER_RECT=600,0,931,38
PEN_TOOLBAR_RECT=600,0,900,38
PEN_BUTTON=(717 20)
PEN_EXIT_BUTTON=(879 20)
PROGRAM_EXIT_BUTTON=(908 20)

step() { e2e_log "--- $*"; }

expect_running() {
    e2e_program_running || e2e_fail "the program ended unexpectedly ($*)"
}

expect_geometry() {
    local id=$1 expected=$2 what=$3 actual
    actual=$(e2e_window_geometry "$id") || e2e_fail "cannot read the geometry of $what"
    [ "$actual" = "$expected" ] || e2e_fail "$what is at \"$actual\" (x y w h), expected \"$expected\""
}

# True when the rectangle X Y WIDTH HEIGHT of a fresh grab differs from the same part of PICTURE,
# i.e. something is drawn there.
region_differs_on_screen() {
    local picture=$1 file="$E2E_TMP/region-check.png"
    shift
    e2e_grab "$file" || return 1
    [ "$(e2e_count_region_diff "$file" "$picture" "$@")" -gt 0 ]
}

step "start an X server of ${W}x${H}"
e2e_start_xvfb "$W" "$H"

# Two unlike pictures. Each has a block in the strip the launcher covers beyond the screen pen's
# toolbar, so that a launcher caught in the frozen picture would show there.
PIC1=$E2E_TMP/picture1.png
PIC2=$E2E_TMP/picture2.png
e2e_make_picture "$PIC1" "$W" "$H" '#203060' '#e0c080' \
    '#00ff00 905 2 925 35' '#ff0000 610 3 700 30' '#0000ff 100 300 400 500' '#ffffff 1000 600 1279 799'
e2e_make_picture "$PIC2" "$W" "$H" '#a04000' '#004020' \
    '#ff00ff 900 0 930 37' '#00ffff 0 0 599 120' '#ffff00 700 400 900 700'
[ "$(e2e_count_diff "$PIC1" "$PIC2")" -gt $((W * H / 2)) ] || e2e_fail "the two test pictures are too alike"

step "put the first picture on the root window"
e2e_set_root_picture "$PIC1"
e2e_wait_screen_equals "$E2E_TMP/desktop.png" "$PIC1" ||
    e2e_fail "the root picture did not reach the screen ($E2E_LAST_DIFF pixels differ)"

step "start the program: the launcher stands at 600,0, 331x38"
e2e_start_program "$BINARY"
e2e_wait_window mainfrm
LAUNCHER=$E2E_WINDOW
expect_running "after start"
expect_geometry "$LAUNCHER" "600 0 331 38" "the launcher"
e2e_poll "$E2E_TIMEOUT" region_differs_on_screen "$PIC1" 600 0 331 38 ||
    e2e_fail "the launcher is mapped but nothing of it is drawn on screen"
e2e_wait_screen_equals "$E2E_TMP/with-launcher.png" "$PIC1" "$LAUNCHER_RECT" ||
    e2e_fail "outside the launcher the screen is not the root picture ($E2E_LAST_DIFF pixels differ)"

step "click the screen pen button"
e2e_click "${PEN_BUTTON[@]}"
e2e_wait_window_gone mainfrm
e2e_wait_window Form1
PEN=$E2E_WINDOW
expect_running "after opening the screen pen"
e2e_window_viewable "$LAUNCHER" && e2e_fail "the launcher came back while the screen pen is open"
expect_geometry "$PEN" "0 0 $W $H" "the screen pen window"

step "the screen pen shows the screen as it was, without the launcher"
e2e_wait_screen_equals "$E2E_TMP/pen.png" "$PIC1" "$PEN_TOOLBAR_RECT" ||
    e2e_fail "outside its toolbar the screen pen does not show the root picture ($E2E_LAST_DIFF pixels differ)"
diff=$(e2e_count_region_diff "$E2E_TMP/pen.png" "$PIC1" 900 0 31 38)
[ "$diff" -eq 0 ] || e2e_fail "where the launcher stood the frozen picture differs from the root picture ($diff pixels)"
colour=$(e2e_pixel "$E2E_TMP/pen.png" 915 20)
[ "$colour" = "00FF00" ] || e2e_fail "pixel 915,20 of the frozen picture is $colour, expected the root picture's 00FF00"
region_differs_on_screen "$PIC1" 600 0 300 38 || e2e_fail "the screen pen's toolbar is not drawn"

step "the picture is frozen: a new root picture does not show"
e2e_set_root_picture "$PIC2"
for attempt in 1 2 3; do
    e2e_grab "$E2E_TMP/frozen-$attempt.png" || e2e_fail "cannot grab the screen"
    diff=$(e2e_count_diff "$E2E_TMP/frozen-$attempt.png" "$PIC1" "$PEN_TOOLBAR_RECT")
    [ "$diff" -eq 0 ] || e2e_fail "the screen pen's picture changed with the root picture ($diff pixels, grab $attempt)"
done
expect_running "with the screen pen open"

step "click the screen pen's exit button: the launcher comes back"
e2e_click "${PEN_EXIT_BUTTON[@]}"
e2e_wait_window_gone Form1
e2e_poll "$E2E_TIMEOUT" e2e_no_window_named Form1 || e2e_fail "the screen pen's window was hidden but not freed"
e2e_wait_window mainfrm
LAUNCHER=$E2E_WINDOW
expect_running "after closing the screen pen"
expect_geometry "$LAUNCHER" "600 0 331 38" "the launcher"
# The new root picture shows now, which also proves it had really been put there.
e2e_wait_screen_equals "$E2E_TMP/after.png" "$PIC2" "$LAUNCHER_RECT" ||
    e2e_fail "after closing the screen pen the screen is not the new root picture ($E2E_LAST_DIFF pixels differ)"
e2e_poll "$E2E_TIMEOUT" region_differs_on_screen "$PIC2" 600 0 331 38 ||
    e2e_fail "the launcher is back but not drawn"

step "click the exit program button: the program ends with status 0"
e2e_click "${PROGRAM_EXIT_BUTTON[@]}"
e2e_wait_program_exit 5
[ "$E2E_PROGRAM_STATUS" -eq 0 ] || e2e_fail "the program ended with status $E2E_PROGRAM_STATUS"

e2e_log "PASS"
