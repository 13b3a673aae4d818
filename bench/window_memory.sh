#!/usr/bin/env bash
# The window's memory through the whole game, in a real window under Xvfb: the whole-game
# walkthrough played at the game's own clock in a 1080 × 1800 window resized at every scene
# change, and every scene loaded in turn with resizes between them. Prints the highest
# resident memory (MiB) each reached and where; the goal is 200 MiB. Takes about 7 minutes.
#
#   bench/window_memory.sh [BENCH_BINARY] [RENDERER]   (defaults: build/rel/bench/pimble_bench,
#                                                       the renderer SDL picks; or software, opengl)
set -euo pipefail
cd "$(dirname "$0")/.."
bench=$(realpath "${1:-build/rel/bench/pimble_bench}")
renderer=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each in a process of its own, from an empty picture cache, so each rasterises everything as a
# first start does and its peak is its own.
for bench_name in BM_WindowMemoryWholeGame BM_WindowMemoryThroughTheGame; do
  rm -rf "$work/cache"
  env ${renderer:+SDL_RENDER_DRIVER=$renderer} SDL_VIDEODRIVER=x11 XDG_CACHE_HOME="$work/cache" \
    xvfb-run -a -s "-screen 0 1500x2600x24" \
    "$bench" --benchmark_filter="^$bench_name/" --benchmark_counters_tabular=true
done
