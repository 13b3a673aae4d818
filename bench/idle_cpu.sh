#!/usr/bin/env bash
# Idle CPU in a real window under Xvfb: the game's Home screen left alone, beside a still Godot 3
# scene in low-processor mode (Debian's godot3, when installed), at two window sizes and with
# SDL's software and OpenGL renderers. Prints cores used (CPU seconds per second) after a
# warm-up, so start-up and rasterising are left out.
#
#   bench/idle_cpu.sh [GAME_BINARY] [SECONDS]     (defaults: build/rel/pimbletot, 60)
set -euo pipefail
cd "$(dirname "$0")/.."
game=$(realpath "${1:-build/rel/pimbletot}")
seconds=${2:-60}
warm=${WARM_SECONDS:-8}
sizes=${SIZES:-"600x1000 1080x1800"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tck=$(getconf CLK_TCK)

# Cores used by the command (a process started in the background) between the warm-up and
# the end, measured inside a fresh X server of the window's size plus a margin.
measure() {  # size, then the command
  local size=$1
  shift
  local w=${size%x*} h=${size#*x}
  xvfb-run -a -s "-screen 0 $((w + 200))x$((h + 200))x24" bash -c '
    "$@" >/dev/null 2>&1 &
    pid=$!
    ticks() { awk "{print \$14 + \$15}" /proc/$pid/stat; }
    sleep '"$warm"'
    t0=$(ticks)
    sleep '"$seconds"'
    t1=$(ticks)
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
    awk -v t=$((t1 - t0)) -v s='"$seconds"' -v k='"$tck"' "BEGIN { printf \"%.4f\", t / k / s }"
  ' measure "$@"
}

godot_project() {  # a still picture filling the window, drawn only when something changes
  local dir=$1 w=$2 h=$3
  mkdir -p "$dir"
  cp data/art/bg/home.svg "$dir/home.svg" 2>/dev/null || true
  cat >"$dir/project.godot" <<GODOT
config_version=4
[application]
run/main_scene="res://still.tscn"
run/low_processor_mode=true
[display]
window/size/width=$w
window/size/height=$h
GODOT
  cat >"$dir/still.tscn" <<GODOT
[gd_scene format=2]
[node name="Still" type="ColorRect"]
margin_right = $w
margin_bottom = $h
color = Color( 0.74, 0.9, 1, 1 )
GODOT
}

printf '%-10s %-9s %8s %8s\n' size renderer game godot3
for size in $sizes; do
  w=${size%x*} h=${size#*x}
  godot_project "$work/godot-$size" "$w" "$h"
  for renderer in software opengl; do
    prefs="$work/prefs-$size-$renderer.txt"
    game_cores=$(measure "$size" env SDL_RENDER_DRIVER="$renderer" XDG_CACHE_HOME="$work/cache" \
      "$game" --scene Home --network offline --prefs "$prefs" --size "$size")
    godot_cores=-
    if command -v godot3 >/dev/null; then
      if [ "$renderer" = software ]; then driver=GLES2; else driver=GLES3; fi
      godot_cores=$(measure "$size" godot3 --video-driver "$driver" --path "$work/godot-$size")
    fi
    printf '%-10s %-9s %8s %8s\n' "$size" "$renderer" "$game_cores" "$godot_cores"
  done
done
