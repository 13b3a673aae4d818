#!/usr/bin/env bash
# CPU of a whole-game headless run: the whole-game walkthrough (every scene in the order the game
# leads, each loading screen with its full-screen ad) played by each binary given, the best of
# RUNS runs, with a fresh preference file each time. With two or more binaries it also says
# whether their dumps match (the photos' names, taken from the clock, aside), so a change that
# makes the runner cheaper can show it plays the same game.
#
#   bench/headless_cpu.sh [GAME_BINARY...]     (default: build/rel/pimbletot; RUNS=5)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-5}
TIMEFORMAT='%U %S %R'
binaries=("$@")
[ ${#binaries[@]} -gt 0 ] || binaries=(build/rel/pimbletot)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The walkthrough's own command line, after "# run: pimbletot" on its first line.
args=$(head -1 tests/walkthrough/whole-game.input | sed 's/^# run: pimbletot //')

printf '%-40s %10s %10s\n' binary "cpu s" "wall s"
n=0
for binary in "${binaries[@]}"; do
  n=$((n + 1))
  best_cpu="" best_wall=""
  for _ in $(seq "$runs"); do
    rm -f "$work/prefs.txt"
    # shellcheck disable=SC2086  # the walkthrough's options, word by word
    { time "$binary" $args --seed 1 --prefs "$work/prefs.txt" --dump "$work/dump.$n.json" >/dev/null 2>&1; } 2>"$work/time"
    read -r user sys wall <"$work/time"
    cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }')
    if [ -z "$best_cpu" ] || awk -v a="$cpu" -v b="$best_cpu" 'BEGIN { exit !(a < b) }'; then
      best_cpu=$cpu best_wall=$wall
    fi
  done
  printf '%-40s %10s %10s\n' "$binary" "$best_cpu" "$best_wall"
  sed -E 's/Pimbletot:_[0-9]+(-[0-9]+)?\.png/PHOTO.png/g' "$work/dump.$n.json" >"$work/plain.$n.json"
done
for i in $(seq 2 "$n"); do
  if cmp -s "$work/plain.1.json" "$work/plain.$i.json"; then
    echo "dump of ${binaries[$((i - 1))]}: the same as ${binaries[0]}'s"
  else
    echo "dump of ${binaries[$((i - 1))]}: differs from ${binaries[0]}'s"
  fi
done
