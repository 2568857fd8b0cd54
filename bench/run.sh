#!/usr/bin/env bash
# Runs the screen pen benchmarks (opening the screen pen, then single drawing moves on it) on
# private X servers of 1920x1080 and 3840x2160, one after the other, so that the grabs read a real
# root window and the paints reach a real X server.
# Usage: bench/run.sh [PATH-TO-OpenScreenPen] [benchmark options...]
# Without a path it looks in build/; DrawingMoves is taken from the same directory. Options such
# as --benchmark_filter=Open are passed on to both.

set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
binary=${1:-$here/../build/OpenScreenPen}
[ $# -gt 0 ] && shift
binaries=("$binary" "$(dirname "$binary")/DrawingMoves")
for b in "${binaries[@]}"; do
    if [ ! -x "$b" ]; then
        echo "no benchmark at $b; build it with: cmake --build build --target $(basename "$b")" >&2
        exit 1
    fi
done
for tool in Xvfb xdotool convert display; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed" >&2; exit 1; }
done

tmp=$(mktemp -d "${TMPDIR:-/tmp}/inkvara-bench.XXXXXX") || exit 1
xvfb=""
stop_xvfb() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
        xvfb=""
    fi
}
trap 'stop_xvfb; rm -rf "$tmp"' EXIT
trap 'exit 130' INT TERM

status=0
for size in 1920x1080 3840x2160; do
    : >"$tmp/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
    xvfb=$!
    for ((i = 0; i < 200; i++)); do
        [ "$(wc -l <"$tmp/display")" -ge 1 ] && break
        sleep 0.05
    done
    number=$(head -n 1 "$tmp/display")
    if [ -z "$number" ]; then
        cat "$tmp/xvfb.log" >&2
        echo "Xvfb did not start at $size" >&2
        exit 1
    fi
    export DISPLAY=":$number"
    for ((i = 0; i < 200; i++)); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && break
        sleep 0.05
    done

    # A desktop with detail, not a flat colour, behind the screen pen.
    convert -size "$size" gradient:'#203060-#e0c080' -fill '#c03030' -draw 'rectangle 100,100 600,400' \
        -depth 8 "PNG24:$tmp/desktop.png" && display -window root "$tmp/desktop.png" >/dev/null 2>&1

    echo "=== ${size} on $DISPLAY ==="
    [ -d "$tmp/runtime" ] || mkdir -m 700 "$tmp/runtime"
    for b in "${binaries[@]}"; do
        env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$tmp/runtime" "$b" "$@" || status=1
    done
    stop_xvfb
done
exit "$status"
