# shellcheck shell=bash
# Shared helpers for the end-to-end tests: a private X server, the program under test, windows,
# screen grabs and picture comparisons. Sourced by tests/e2e/test_*.sh.
#
# Every wait here is bounded, so a broken program makes a test fail instead of hang. A test that
# cannot run here (no X server or tools installed) exits 77, which ctest reports as skipped.

set -u

E2E_TIMEOUT=${E2E_TIMEOUT:-10}      # seconds any single wait may take
E2E_POLL_INTERVAL=0.05

E2E_XVFB_PID=""
E2E_PROGRAM_PID=""

e2e_log() { printf '%s\n' "$*" >&2; }

# Ends the test as failed. Call it from the test's own shell, not from inside $(...).
e2e_fail() {
    e2e_log "FAIL: $*"
    exit 1
}

e2e_skip() {
    e2e_log "SKIP: $*"
    exit 77
}

# Ends a child process: politely first, then for good, and reaps it.
e2e_stop_process() {
    local pid=$1 i
    [ -n "$pid" ] || return 0
    kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }
    kill -TERM "$pid" 2>/dev/null
    for ((i = 0; i < 40; i++)); do
        e2e_process_running "$pid" || break
        sleep "$E2E_POLL_INTERVAL"
    done
    e2e_process_running "$pid" && kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 0
}

e2e_cleanup() {
    local status=$?
    trap - EXIT
    e2e_stop_process "$E2E_PROGRAM_PID"
    e2e_stop_process "$E2E_XVFB_PID"
    if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
        if [ -s "$E2E_TMP/program.log" ]; then
            e2e_log "--- program output ---"
            cat "$E2E_TMP/program.log" >&2
        fi
        if [ -n "${E2E_KEEP_DIR:-}" ]; then
            mkdir -p "$E2E_KEEP_DIR" && cp -r "$E2E_TMP"/. "$E2E_KEEP_DIR"/ &&
                e2e_log "pictures and logs kept in $E2E_KEEP_DIR"
        fi
    fi
    rm -rf "$E2E_TMP"
    exit "$status"
}

# Skips the test unless every named command is installed.
e2e_require() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || e2e_skip "$tool is not installed"
    done
}

e2e_require Xvfb xdotool xwininfo import convert compare display mktemp

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/inkvara-e2e.XXXXXX") || exit 1
trap e2e_cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Runs the command again and again until it succeeds or `timeout` seconds have passed.
# Usage: e2e_poll TIMEOUT COMMAND [ARGS...]
e2e_poll() {
    local timeout=$1
    shift
    local deadline=$((SECONDS + timeout))
    while true; do
        "$@" && return 0
        [ "$SECONDS" -ge "$deadline" ] && break
        sleep "$E2E_POLL_INTERVAL"
    done
    "$@"
}

# True while the process exists and has not yet ended (a zombie has ended).
e2e_process_running() {
    local pid=$1 stat
    [ -r "/proc/$pid/stat" ] || return 1
    stat=$(cat "/proc/$pid/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != "Z" ]
}

e2e_display_answers() { xdotool getdisplaygeometry >/dev/null 2>&1; }

# Starts a private X server of that size on a free display and points DISPLAY at it.
# Usage: e2e_start_xvfb WIDTH HEIGHT
e2e_start_xvfb() {
    local width=$1 height=$2 numfile="$E2E_TMP/display" number=""
    : >"$numfile"
    # -noreset: the server would otherwise forget the root picture when its last client goes.
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp -noreset \
        3>"$numfile" >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    local deadline=$((SECONDS + E2E_TIMEOUT))
    while [ "$SECONDS" -lt "$deadline" ]; do
        # The number is complete once its line has ended.
        if [ "$(wc -l <"$numfile")" -ge 1 ]; then
            number=$(head -n 1 "$numfile")
            break
        fi
        e2e_process_running "$E2E_XVFB_PID" || break
        sleep "$E2E_POLL_INTERVAL"
    done
    if [ -z "$number" ]; then
        cat "$E2E_TMP/xvfb.log" >&2
        e2e_fail "Xvfb did not start"
    fi
    export DISPLAY=":$number"
    e2e_poll "$E2E_TIMEOUT" e2e_display_answers || e2e_fail "X server $DISPLAY does not answer"
    local geometry
    geometry=$(xdotool getdisplaygeometry)
    [ "$geometry" = "$width $height" ] || e2e_fail "X server is $geometry, expected $width $height"
}

# Starts the program on the private server, with the desktop plugin and no inherited test
# platform. Its output goes to program.log.
# Usage: e2e_start_program BINARY
e2e_start_program() {
    local binary=$1
    [ -x "$binary" ] || e2e_fail "no program at $binary"
    mkdir -m 700 "$E2E_TMP/runtime"
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$E2E_TMP/runtime" \
        "$binary" >"$E2E_TMP/program.log" 2>&1 &
    E2E_PROGRAM_PID=$!
}

e2e_program_running() { [ -n "$E2E_PROGRAM_PID" ] && e2e_process_running "$E2E_PROGRAM_PID"; }
e2e_program_ended() { ! e2e_program_running; }

# Waits for the program to end and puts its exit status in E2E_PROGRAM_STATUS; fails if it is
# still running after `timeout` seconds.
# Usage: e2e_wait_program_exit TIMEOUT
e2e_wait_program_exit() {
    local timeout=$1
    e2e_poll "$timeout" e2e_program_ended || e2e_fail "the program was still running $timeout s later"
    wait "$E2E_PROGRAM_PID"
    # shellcheck disable=SC2034  # read by the tests
    E2E_PROGRAM_STATUS=$?
    E2E_PROGRAM_PID=""
}

# --- windows -----------------------------------------------------------------------------------

# The ids of the windows whose title is exactly NAME, mapped or not.
e2e_windows_named() {
    xdotool search --name "^$1\$" 2>/dev/null
}

# True when the window is mapped and all its ancestors are (it is on screen).
e2e_window_viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# Prints the id of a viewable window titled NAME; fails when there is none.
e2e_viewable_window_named() {
    local id
    for id in $(e2e_windows_named "$1"); do
        if e2e_window_viewable "$id"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

e2e_no_viewable_window_named() { ! e2e_viewable_window_named "$1" >/dev/null; }
e2e_no_window_named() { [ -z "$(e2e_windows_named "$1")" ]; }

# Waits until a window titled NAME is viewable and puts its id in E2E_WINDOW.
# Usage: e2e_wait_window NAME [TIMEOUT]
e2e_wait_window() {
    local name=$1 timeout=${2:-$E2E_TIMEOUT}
    e2e_poll "$timeout" e2e_viewable_window_named "$name" >/dev/null ||
        e2e_fail "no viewable window \"$name\" after $timeout s"
    # shellcheck disable=SC2034  # read by the tests
    E2E_WINDOW=$(e2e_viewable_window_named "$name") || e2e_fail "window \"$name\" vanished"
}

# Waits until no window titled NAME is viewable.
e2e_wait_window_gone() {
    local name=$1 timeout=${2:-$E2E_TIMEOUT}
    e2e_poll "$timeout" e2e_no_viewable_window_named "$name" ||
        e2e_fail "window \"$name\" still viewable after $timeout s"
}

# Prints "X Y WIDTH HEIGHT" of the window, X and Y on the screen.
e2e_window_geometry() {
    # shellcheck disable=SC2034  # set by the eval, kept local
    local X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")" || return 1
    echo "$X $Y $WIDTH $HEIGHT"
}

# Clicks the left button at that screen point.
e2e_click() {
    xdotool mousemove --sync "$1" "$2" click 1
}

# --- pictures ----------------------------------------------------------------------------------

# Writes an opaque 8-bit RGB PNG: a vertical gradient between two colours, then filled blocks,
# each given as "COLOUR X0 Y0 X1 Y1" (corners inclusive).
# Usage: e2e_make_picture FILE WIDTH HEIGHT FROM TO [BLOCK...]
e2e_make_picture() {
    local file=$1 width=$2 height=$3 from=$4 to=$5
    shift 5
    local args=() block colour x0 y0 x1 y1
    for block in "$@"; do
        read -r colour x0 y0 x1 y1 <<<"$block"
        args+=(-fill "$colour" -draw "rectangle $x0,$y0 $x1,$y1")
    done
    convert -size "${width}x${height}" "gradient:$from-$to" "${args[@]}" \
        -depth 8 -type TrueColor "PNG24:$file" || e2e_fail "could not make $file"
}

# Makes the picture the root window's background (what shows where no window is).
e2e_set_root_picture() {
    # display reports failure even when it has set the background; callers check the screen.
    display -window root "$1" >/dev/null 2>&1
    return 0
}

# Grabs the whole screen into FILE.
e2e_grab() {
    import -window root "PNG24:$1" 2>/dev/null
}

# Prints the number of pixels that differ between two pictures of the same size, leaving out
# the given rectangles "X0,Y0,X1,Y1" (X1 and Y1 excluded). Prints a large number when the
# pictures cannot be compared (different sizes, unreadable file).
# Usage: e2e_count_diff A B [RECT...]
e2e_count_diff() {
    local a=$1 b=$2
    shift 2
    local draw=() rect x0 y0 x1 y1
    for rect in "$@"; do
        IFS=, read -r x0 y0 x1 y1 <<<"$rect"
        draw+=(-fill '#ff00ff' -draw "rectangle $x0,$y0 $((x1 - 1)),$((y1 - 1))")
    done
    if [ ${#draw[@]} -gt 0 ]; then
        convert "$a" "${draw[@]}" "PNG24:$E2E_TMP/.masked-a.png" || { echo 999999999; return; }
        convert "$b" "${draw[@]}" "PNG24:$E2E_TMP/.masked-b.png" || { echo 999999999; return; }
        a=$E2E_TMP/.masked-a.png
        b=$E2E_TMP/.masked-b.png
    fi
    local out
    out=$(compare -metric AE "$a" "$b" null: 2>&1)
    case $out in
        '' | *[!0-9]*) echo 999999999 ;;
        *) echo "$out" ;;
    esac
}

# Prints the number of pixels that differ between the same rectangle of two pictures.
# Usage: e2e_count_region_diff A B X Y WIDTH HEIGHT
e2e_count_region_diff() {
    local a=$1 b=$2 geometry="${5}x${6}+${3}+${4}"
    convert "$a" -crop "$geometry" +repage "PNG24:$E2E_TMP/.region-a.png" || { echo 999999999; return; }
    convert "$b" -crop "$geometry" +repage "PNG24:$E2E_TMP/.region-b.png" || { echo 999999999; return; }
    e2e_count_diff "$E2E_TMP/.region-a.png" "$E2E_TMP/.region-b.png"
}

# Prints the colour of one pixel as RRGGBB.
e2e_pixel() {
    convert "$1" -format "%[hex:p{$2,$3}]" info: 2>/dev/null | cut -c1-6
}

# Grabs the screen into FILE until it equals PICTURE outside the given rectangles, within the
# usual timeout. Leaves the last grab in FILE and its difference count in E2E_LAST_DIFF.
# Usage: e2e_wait_screen_equals FILE PICTURE [RECT...]
e2e_wait_screen_equals() {
    local file=$1 picture=$2
    shift 2
    local deadline=$((SECONDS + E2E_TIMEOUT))
    while true; do
        if e2e_grab "$file"; then
            E2E_LAST_DIFF=$(e2e_count_diff "$file" "$picture" "$@")
        else
            E2E_LAST_DIFF=999999999
        fi
        [ "$E2E_LAST_DIFF" -eq 0 ] && return 0
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep "$E2E_POLL_INTERVAL"
    done
}
