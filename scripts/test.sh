#!/usr/bin/env bash
# Installs what is needed, builds Inkvara and runs every test: the unit, behaviour and end-to-end
# tests, the same unit and behaviour tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# and short runs of the fuzzers of the form-description, BMP and JPEG readers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== sanitizers: build and run the unit and behaviour tests"
cmake -S . -B build-asan -G Ninja -DINKVARA_SANITIZE=ON -DINKVARA_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest -R '^(unit|behaviour)$' --output-on-failure)

echo "== fuzzing the readers of form descriptions, BMP and JPEG files (bounded)"
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DINKVARA_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$jobs"
fuzz() {
    local target=$1 corpus
    shift
    corpus=$(mktemp -d)
    cp "$@" "$corpus"/
    echo "-- $target"
    local status=0
    build-fuzz/"$target" -max_total_time="${FUZZ_SECONDS:-40}" -rss_limit_mb=4096 -print_final_stats=1 \
        "$corpus" >"$corpus.log" 2>&1 || status=$?
    grep -E '^(stat::number_of_executed_units|Done |==[0-9]+==ERROR|SUMMARY)' "$corpus.log" || true
    [ "$status" -eq 0 ] || tail -n 40 "$corpus.log"
    rm -rf "$corpus" "$corpus.log"
    return "$status"
}
fuzz form_reader_fuzz fuzz/corpus/form_reader/* resources/forms/*.dfm
fuzz bmp_reader_fuzz fuzz/corpus/bmp/*
fuzz jpeg_reader_fuzz fuzz/corpus/jpeg/*

echo "== build and run every test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
cd build && ctest --output-on-failure -j4
