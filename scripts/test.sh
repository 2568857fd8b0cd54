#!/usr/bin/env bash
# Installs what is needed, builds Inkvara and runs every test: the unit, behaviour and end-to-end
# tests, the same unit and behaviour tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# and a short run of the form-description fuzzer.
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

echo "== fuzzing the form-description reader (bounded)"
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DINKVARA_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$jobs"
corpus=$(mktemp -d)
cp fuzz/corpus/form_reader/* resources/forms/*.dfm "$corpus"/
build-fuzz/form_reader_fuzz -max_total_time="${FUZZ_SECONDS:-60}" -print_final_stats=1 "$corpus" 2>&1 | tail -n 3
rm -rf "$corpus"

echo "== build and run every test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
cd build && ctest --output-on-failure -j4
