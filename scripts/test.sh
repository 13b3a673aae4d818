#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: optimised (GCC), and with
# AddressSanitizer and UndefinedBehaviorSanitizer (clang, in the build that also carries the fuzz
# targets: scripts/configure-sanitize.sh); then gives each fuzz target a few seconds.
# Each build sets every option it relies on (so a folder configured otherwise by hand is put
# right), warnings are errors, and a run that finds no tests fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

jobs=$(nproc)
# Many tests spend their time waiting on a clock (the hostile server's time-outs, the kill test's
# writer), so twice as many tests as cores keep the cores busy.
run_tests() {
  cmake --build "$1" -j "$jobs"
  ctest --test-dir "$1" -j $((jobs * 2)) --output-on-failure --no-tests=error
}

echo "== optimised build"
CC=gcc CXX=g++ cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPIMBLE_TESTS=ON -DPIMBLE_FRONTEND=ON \
  -DPIMBLE_WERROR=ON -DPIMBLE_SANITIZE=OFF -DPIMBLE_BENCH=ON >/dev/null
run_tests build/release
echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
scripts/configure-sanitize.sh
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/tests/lsan-window.supp run_tests build/sanitize
echo "== fuzz targets, ten seconds each from their seeds"
scripts/fuzz.sh --ci 10
