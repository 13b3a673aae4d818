#!/usr/bin/env bash
# Time from launch to the first frame of Home on a first start, in a real window under Xvfb,
# beside Debian's godot3 (when installed) starting a small project that shows the same pictures.
#
#   bench/first_start.sh [GAME_BINARY] [RUNS]     (defaults: build/rel/pimbletot, 5)
#
# The game starts at Home with an empty picture cache (XDG_CACHE_HOME pointed at a new, empty
# folder every run), so every picture is rasterised; "warm" starts again over the cache the
# cold run left. Godot's project holds the SVG files Home's scene data and its pieces name
# (data/scenes/Home.json, main_camera, quit_dialog) and a script that makes a sprite of each
# and reports once the first frame with them is drawn, two ways:
#   - godot-svg: each SVG rasterised as the project starts (Image.load, nanosvg at the
#     picture's own size: what the game rasterises at load, 100 pixels per unit), the fair
#     match for a start with nothing prepared;
#   - godot-imported: the same files imported by Godot's editor beforehand at the window's
#     density (svg/scale), as a Godot game ships them: nothing is rasterised at start.
# Both programs run on cores 2 and 3 (CORES), one at a time; the time runs from just before
# the program is started to the moment its first-frame line reaches this script. Prints the
# median of RUNS runs in milliseconds for each window size (SIZES).
set -euo pipefail
cd "$(dirname "$0")/.."
game=$(realpath "${1:-build/rel/pimbletot}")
runs=${2:-5}
sizes=${SIZES:-"600x1000 1080x1800"}
cores=${CORES:-2,3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Milliseconds from the launch of the command to its first line matching PATTERN on standard
# error, inside a fresh X server of the window's size; the program is ended then.
time_to_line() {  # size, pattern, then the command
  local size=$1 pattern=$2
  shift 2
  local w=${size%x*} h=${size#*x}
  xvfb-run -a -s "-screen 0 $((w + 200))x$((h + 200))x24" bash -c '
    pattern=$1
    shift
    coproc prog { exec "$@" 2>&1 >/dev/null; }
    start=$EPOCHREALTIME
    result=-
    while IFS= read -r -t 60 line <&"${prog[0]}"; do
      if [[ $line == *"$pattern"* ]]; then
        now=$EPOCHREALTIME
        result=$(awk -v a="$start" -v b="$now" "BEGIN { printf \"%.0f\", (b - a) * 1000 }")
        break
      fi
    done
    kill "$prog_PID" 2>/dev/null || true
    wait "$prog_PID" 2>/dev/null || true
    echo "$result"
  ' time_to_line "$pattern" "$@"
}

median() { tr ' ' '\n' | grep -v '^-$' | sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "-" }'; }

# The SVG files Home shows or may show, as paths under data/.
home_pictures() {
  cat data/scenes/Home.json data/pieces/main_camera.json data/pieces/quit_dialog.json |
    grep -o '"art/[^"]*\.svg"' | tr -d '"' | sort -u
}

godot_project() {  # folder, width, height, mode (svg or imported), density
  local dir=$1 w=$2 h=$3 mode=$4 density=$5
  mkdir -p "$dir"
  local list=""
  while read -r picture; do
    mkdir -p "$dir/$(dirname "$picture")"
    cp "data/$picture" "$dir/$picture"
    list+="\"res://$picture\", "
    if [ "$mode" = imported ]; then
      cat >"$dir/$picture.import" <<IMPORT
[remap]
importer="texture"
type="StreamTexture"
[params]
svg/scale=$(awk -v d="$density" 'BEGIN { print d / 100 }')
flags/filter=true
flags/mipmaps=false
IMPORT
    fi
  done < <(home_pictures)
  cat >"$dir/project.godot" <<GODOT
config_version=4
[application]
run/main_scene="res://first.tscn"
[display]
window/size/width=$w
window/size/height=$h
GODOT
  cat >"$dir/first.gd" <<GD
extends Node2D
const PICTURES = [$list]
func _ready():
	var i = 0
	for path in PICTURES:
		var texture
		if "$mode" == "imported":
			texture = load(path)
		else:
			var image = Image.new()
			image.load(path)
			texture = ImageTexture.new()
			texture.create_from_image(image)
		var sprite = Sprite.new()
		sprite.texture = texture
		sprite.position = Vector2(($w / 4) * (i % 4) + $w / 8, ($h / 8) * (i / 4 % 8) + $h / 16)
		add_child(sprite)
		i += 1
	yield(VisualServer, "frame_post_draw")
	printerr("first frame drawn")
	get_tree().quit()
GD
  cat >"$dir/first.tscn" <<TSCN
[gd_scene load_steps=2 format=2]
[ext_resource path="res://first.gd" type="Script" id=1]
[node name="First" type="Node2D"]
script = ExtResource( 1 )
TSCN
  if [ "$mode" = imported ]; then  # the editor imports every picture, then quits
    xvfb-run -a taskset -c "$cores" godot3 --path "$dir" --editor --quit >/dev/null 2>&1 || true
  fi
}

printf '%-10s %10s %10s %10s %14s\n' size game-cold game-warm godot-svg godot-imported
for size in $sizes; do
  w=${size%x*} h=${size#*x}
  density=$((h / 10))
  cold="" warm="" svg="" imported=""
  have_godot=false
  if command -v godot3 >/dev/null; then
    have_godot=true
    godot_project "$work/godot-svg-$size" "$w" "$h" svg "$density"
    godot_project "$work/godot-imported-$size" "$w" "$h" imported "$density"
  fi
  for run in $(seq "$runs"); do
    cache="$work/cache-$size-$run"
    mkdir -p "$cache"
    for temperature in cold warm; do
      t=$(time_to_line "$size" "first frame on screen" env XDG_CACHE_HOME="$cache" \
        taskset -c "$cores" "$game" --scene Home --network offline --prefs "$work/prefs-$size-$run.txt" --size "$size")
      if [ "$temperature" = cold ]; then cold+="$t "; else warm+="$t "; fi
    done
    if $have_godot; then
      for mode in svg imported; do
        t=$(time_to_line "$size" "first frame drawn" env XDG_DATA_HOME="$work/godot-data" XDG_CACHE_HOME="$work/godot-cache" \
          taskset -c "$cores" godot3 --path "$work/godot-$mode-$size")
        if [ "$mode" = svg ]; then svg+="$t "; else imported+="$t "; fi
      done
    fi
  done
  printf '%-10s %10s %10s %10s %14s\n' "$size" "$(median <<<"$cold")" "$(median <<<"$warm")" \
    "$(median <<<"${svg:--}")" "$(median <<<"${imported:--}")"
done
