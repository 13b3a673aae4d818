#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz in the sanitizer build (build/sanitize, clang,
# configured by scripts/configure-sanitize.sh, where the tests are built too) and fuzzes them all
# at once for SECONDS (default 600), sharing JOBS processes (default: every core) between them.
# The growing corpora stay in build/fuzz/corpus/<target> for the next session; whatever makes a
# target crash, leak, hang or run out of memory is kept in build/fuzz/findings/<session>/<target>/
# and makes the script fail.
#   scripts/fuzz.sh [SECONDS] [JOBS]
#   scripts/fuzz.sh --ci     each target briefly from its committed seeds, one process each
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
ci=false
if [ "${1:-}" = --ci ]; then ci=true; shift; fi
seconds=${1:-600}
jobs=${2:-$(nproc)}

targets=()
for source in tests/fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
scripts/configure-sanitize.sh
cmake --build build/sanitize -j "$jobs" --target "${targets[@]}"

# Seeds: the committed corpus, and for scenes the game's own scenes too (read, never written).
seeds() {
  local name=${1%_fuzz}
  echo "$root/tests/fuzz/corpus/$name"
  if [ "$name" = scene ]; then echo "$root/data/scenes"; fi
}
common=(-rss_limit_mb=2560 -timeout=120 -max_len=65536 -print_final_stats=1)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

session=build/fuzz/findings/$(date -u +%Y%m%d-%H%M%S)
pids=()
for target in "${targets[@]}"; do
  findings=$session/$target
  logs=build/fuzz/logs/$target
  rm -rf "$logs"
  mkdir -p "$findings" "$logs"
  if $ci; then
    work=$(mktemp -d)
    (cd "$logs" && exec "$root/build/sanitize/tests/fuzz/$target" "${common[@]}" -max_total_time="$seconds" \
       -artifact_prefix="$root/$findings/" "$work" $(seeds "$target") >ci.log 2>&1; status=$?; rm -rf "$work"; exit $status) &
  else
    corpus=build/fuzz/corpus/$target
    mkdir -p "$corpus"
    per=$(( jobs / ${#targets[@]} )); [ "$per" -ge 1 ] || per=1
    (cd "$logs" && exec "$root/build/sanitize/tests/fuzz/$target" "${common[@]}" -max_total_time="$seconds" \
       -jobs="$per" -workers="$per" -artifact_prefix="$root/$findings/" "$root/$corpus" $(seeds "$target") \
       >session.log 2>&1) &
  fi
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  wait "${pids[$i]}" || { echo "fuzz: ${targets[$i]} stopped with a finding (build/fuzz/logs/${targets[$i]})"; failed=1; }
done
# Per target: the executions and coverage each process reported at its end.
for target in "${targets[@]}"; do
  # session.log repeats what the job processes wrote to their fuzz-N.log: counted once.
  awk -v t="$target" 'FILENAME ~ /session.log$/ {next} /stat::number_of_executed_units/ {runs += $2} /DONE/ || /^#[0-9]+.*cov:/ {for (i = 1; i <= NF; i++) if ($i == "cov:") cov = $(i + 1)}
       END {printf "fuzz: %-22s %12d executions, coverage %s\n", t, runs, cov}' build/fuzz/logs/"$target"/*.log
done
found=$(find "$session" -type f | wc -l)
if [ "$found" -gt 0 ]; then
  echo "fuzz: $found finding(s) in $session"
  failed=1
else
  rm -rf "$session"
fi
exit $failed
