#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: optimised, and with
# AddressSanitizer and UndefinedBehaviorSanitizer; then gives each fuzz target a few seconds.
# Each build sets every option it relies on (so a folder configured otherwise by hand is put
# right), warnings are errors, and a run that finds no tests fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

jobs=$(nproc)
run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DPIMBLE_TESTS=ON -DPIMBLE_FRONTEND=ON -DPIMBLE_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --no-tests=error
}

echo "== optimised build"
run_suite build/release -DCMAKE_BUILD_TYPE=Release -DPIMBLE_SANITIZE=OFF -DPIMBLE_BENCH=ON
echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/tests/lsan-window.supp run_suite build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIMBLE_SANITIZE=ON -DPIMBLE_BENCH=OFF
echo "== fuzz targets, ten seconds each from their seeds"
scripts/fuzz.sh --ci 10
