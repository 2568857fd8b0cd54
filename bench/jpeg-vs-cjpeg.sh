#!/usr/bin/env bash
# Compares EncodeJpeg with libjpeg-turbo's cjpeg at the same settings (quality 90, float DCT) on
# the benchmark's screen picture at 1920x1080 and 3840x2160, and checks that both write the same
# bytes. Columns, each the median of RUNS:
#   cjpeg       cjpeg as a process: reads the PPM a strip at a time, encodes, writes /dev/null
#   JpegSave    our process doing the same: loads its libraries, reads the PPM into a 32-bit
#               picture as the program holds a screen, encodes with EncodeJpeg, writes /dev/null
#   EncodeJpeg  EncodeJpeg alone on the 32-bit picture in memory, timed inside one process
# The two runs alternate, so that both see the same machine.
# Usage: bench/jpeg-vs-cjpeg.sh [PATH-TO-JpegSave] [RUNS]
# Without a path it looks in build/. RUNS defaults to 21.

set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
binary=${1:-$here/../build/JpegSave}
runs=${2:-21}
if [ ! -x "$binary" ]; then
    echo "no benchmark at $binary; build it with: cmake --build build --target JpegSave" >&2
    exit 1
fi
if ! command -v cjpeg >/dev/null 2>&1; then
    echo "cjpeg is not installed (Debian: apt-get install libjpeg-turbo-progs)" >&2
    exit 1
fi

tmp=$(mktemp -d "${TMPDIR:-/tmp}/inkvara-jpeg.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
trap 'exit 130' INT TERM

# Nanoseconds one run of the command takes.
elapsed() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || return 1
    end=$(date +%s%N)
    echo $((end - start))
}

# The median of the numbers on stdin, one a line, printed as milliseconds.
median_ms() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) exit 1; printf "%.1f", v[int((NR + 1) / 2)] / 1e6 }'
}

status=0
printf '%-10s %10s %12s %7s %14s %7s\n' size "cjpeg ms" "JpegSave ms" ratio "EncodeJpeg ms" ratio
for size in 1920x1080 3840x2160; do
    w=${size%x*}
    h=${size#*x}
    ppm="$tmp/screen-$size.ppm"
    "$binary" --write-ppm "$ppm" "$w" "$h" || { echo "could not write $ppm" >&2; exit 1; }

    cjpeg -quality 90 -dct float -outfile "$tmp/cjpeg.jpg" "$ppm" || { echo "cjpeg failed" >&2; exit 1; }
    "$binary" --encode-ppm "$ppm" "$tmp/ours.jpg" || { echo "JpegSave --encode-ppm failed" >&2; exit 1; }
    if ! cmp -s "$tmp/cjpeg.jpg" "$tmp/ours.jpg"; then
        echo "$size: the two files differ ($(stat -c %s "$tmp/cjpeg.jpg") and $(stat -c %s "$tmp/ours.jpg") bytes)" >&2
        status=1
    fi

    : >"$tmp/cjpeg.times"
    : >"$tmp/ours.times"
    for ((i = 0; i < runs; i++)); do
        elapsed cjpeg -quality 90 -dct float -outfile /dev/null "$ppm" >>"$tmp/cjpeg.times" || status=1
        elapsed "$binary" --encode-ppm "$ppm" /dev/null >>"$tmp/ours.times" || status=1
    done
    theirs=$(median_ms <"$tmp/cjpeg.times")
    ours=$(median_ms <"$tmp/ours.times")
    inside=$("$binary" --time-encode "$w" "$h" "$runs")
    ratio=$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.2f", a / b }')
    inside_ratio=$(awk -v a="$inside" -v b="$theirs" 'BEGIN { printf "%.2f", a / b }')
    printf '%-10s %10s %12s %7s %14s %7s\n' "$size" "$theirs" "$ours" "$ratio" "$inside" "$inside_ratio"
done
exit "$status"
