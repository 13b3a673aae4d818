#!/usr/bin/env bash
# A screenshot of every scene at its start, in the middle of its steps and at its finish, into a
# folder, and one contact sheet of them all, to look the whole game over at a glance.
#
#   scripts/screenshots.sh [OUT_DIR] [SKIN] [WxH]   (default /tmp/pimble_screens, skin 1: 0, 1 or 2;
#                                                     all: each skin in OUT_DIR/skin<N>/, a sheet each;
#                                                     the screen 600x1000 unless given)
#
# Needs the built game (build/release/pimbletot, or $PIMBLETOT) and ImageMagick's `montage`
# (installed from Debian's imagemagick package when it is missing and apt-get may be used).
# A care scene is played by its walkthrough (tests/walkthrough/<Scene>.input): the start is the
# moment of its first step, the middle the moment of its middle step, the finish just before its
# next control is tapped. Scenes without a walkthrough (the menus, the loading screens) are
# taken at fixed moments. Each scene is opened by itself (--scene), so the ads, which the start-up
# scene sets up, do not show; the whole-game walkthrough plays them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${PIMBLETOT:-$root/build/release/pimbletot}"
out="${1:-/tmp/pimble_screens}"
skin="${2:-1}"
size="${3:-600x1000}"
[ -x "$game" ] || { echo "no game at $game: build it first (scripts/play.sh or cmake --build)" >&2; exit 1; }
case "$skin" in 0|1|2|all) ;; *) echo "the skin is 0, 1, 2 or all" >&2; exit 2 ;; esac
[[ "$size" =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || { echo "the screen is WxH, as 1080x2400" >&2; exit 2; }
if ! command -v montage >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo -n)
  echo "montage not found: installing ImageMagick (apt-get install -y imagemagick)" >&2
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends imagemagick >&2 ||
    { echo "could not install it: apt-get install -y imagemagick, then run this again" >&2; exit 1; }
fi
if [ "$skin" = all ]; then
  for s in 0 1 2; do "$0" "$out/skin$s" "$s" "$size"; done
  exit 0
fi
mkdir -p "$out"
# Only this script's own pictures are replaced.
rm -f "$out"/[0-9][0-9]-*-start.png "$out"/[0-9][0-9]-*-middle.png "$out"/[0-9][0-9]-*-finish.png "$out/sheet.png"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# The skin is chosen the way a child chooses it, on the skin choice screen.
echo "at 0.5 tap $(echo "-1.92 0 1.92" | cut -d' ' -f$((skin + 1))) -2.05" >"$tmp/skin.input"
"$game" --headless --network offline --scene SelectChar --seconds 1.5 --prefs "$tmp/prefs.txt" \
  --input "$tmp/skin.input" 2>/dev/null

# Fixed moments (start, middle, finish) of the scenes without a walkthrough.
declare -A moments=([Start]="1 3 4.9" [Home]="1 2.5 4" [HomeLoading]="0.3 1 1.9" [SelectChar]="0.5 1.5 3"
                    [SelectLevel]="0.5 1.6 3" [Loading]="0.5 1.5 2.9")

# The moments of a walkthrough: its first step, its middle step, just before its last one.
walk_moments() {
  grep -E '^at [0-9.]+ ' "$1" | awk '{ t[NR] = $2 } END {
    if (NR == 0) { print "1 2 3"; exit }
    m = int((NR + 1) / 2); f = t[NR] - 0.4; if (f < t[m]) f = t[m]
    printf "%s %s %.2f\n", t[1], t[m], f }'
}

# The scenes in the order the game leads through them, then any others.
order="Start Home HomeLoading SelectChar SelectLevel Loading Play1 Play1b Play2 Play3 Play0 Play4 Ready5 Play5
Play6 Play7 Play8"
scenes=()
for scene in $order; do [ -f "$root/data/scenes/$scene.json" ] && scenes+=("$scene"); done
for file in "$root"/data/scenes/*.json; do
  scene="$(basename "$file" .json)"
  [[ " $order " == *[[:space:]]"$scene"[[:space:]]* ]] || scenes+=("$scene")
done

jobs=()
for scene in "${scenes[@]}"; do
  walk="$root/tests/walkthrough/$scene.input"
  input=/dev/null
  if [ -f "$walk" ]; then
    input="$walk"
    read -r a b c <<<"$(walk_moments "$walk")"
  else
    read -r a b c <<<"${moments[$scene]:-0.5 1.5 3}"
  fi
  i=1
  for label in start middle finish; do
    t="$(eval echo "\$$(echo a b c | cut -d' ' -f$i)")"
    jobs+=("$scene $label $t $input")
    i=$((i + 1))
  done
done

shoot() {
  local scene="$1" label="$2" t="$3" input="$4" n="$5"
  cp "$tmp/prefs.txt" "$tmp/prefs-$n.txt"
  "$game" --headless --network offline --scene "$scene" --seconds "$t" --prefs "$tmp/prefs-$n.txt" \
    --input "$input" --pictures "$tmp/pictures-$n" --size "$size" --screenshot "$out/$(printf '%02d' "$n")-$scene-$label.png" \
    2>/dev/null
}
export -f shoot
export game tmp out size
n=0
for j in "${jobs[@]}"; do
  n=$((n + 1))
  echo "$j $n"
done | xargs -P 4 -L 1 bash -c 'shoot "$@"' _

# Tiles of the screen's shape, 333 pixels on its longer side.
width=${size%x*} height=${size#*x}
tile="$((333 * width / height))x333"
[ "$width" -gt "$height" ] && tile="333x$((333 * height / width))"
montage -label '%t' "$out"/[0-9][0-9]-*.png -geometry "$tile+4+4" -tile 9x -background '#D8D8D8' "$out/sheet.png"
echo "$out: ${#jobs[@]} screenshots, contact sheet $out/sheet.png"
