#!/usr/bin/env bash
# Plays RUNS seeded monkey runs (default 50) on every scene of the game and on every committed
# playthrough, under AddressSanitizer and UndefinedBehaviorSanitizer (build/sanitize). CI plays
# the first two of these runs.
# Usage: [MONKEY_JOBS=N] scripts/monkey.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-50}
scripts/configure-sanitize.sh
cmake --build build/sanitize --target monkey_tests
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export PIMBLE_MONKEY_RUNS=$runs
binary=build/sanitize/tests/monkey_tests
logs=build/sanitize/monkey-logs
rm -rf "$logs" && mkdir -p "$logs"
# One process per scene and playthrough, as many at once as there are cores.
"$binary" --gtest_list_tests | awk '/^[^ ]/ {suite = $1} /^  / {print suite $1}' |
  xargs -P "${MONKEY_JOBS:-$(nproc)}" -I{} sh -c 'log="$1/$(echo "$2" | tr / _).log"
    "$0" --gtest_filter="$2" >"$log" 2>&1 || { echo "monkey: $2 failed, see $log"; tail -30 "$log"; exit 1; }' \
    "$binary" "$logs" {}
echo "monkey: $runs runs of every scene and playthrough are clean"
