#!/usr/bin/env bash
# Checks every picture under data/art/: it must render with rsvg-convert at its own size, use
# only features the game's rasteriser draws, have a pixel viewBox matching its size, and (when
# SDL2_image is installed) look the same when the game's renderer draws it.
# Usage: scripts/art/check_art.sh            exit 1 when anything is wrong
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root/data/art" || exit 1
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
problems=0
flag() { echo "$1: $2"; problems=$((problems + 1)); }

mapfile -t files < <(find . -name '*.svg' | sed 's|^\./||' | sort)
[ "${#files[@]}" -gt 0 ] || { echo "no pictures found"; exit 1; }

for svg in "${files[@]}"; do
  # features that draw nothing or draw wrongly in the game
  grep -q '<text' "$svg" && flag "$svg" "uses <text> (draw the words as shapes)"
  grep -q '<use' "$svg" && flag "$svg" "uses <use> (repeat the shape instead)"
  grep -qi 'clip-\?path' "$svg" && flag "$svg" "uses a clip path"
  grep -qi -e 'filter=' -e '<filter' -e 'filter:' "$svg" && flag "$svg" "uses a filter"
  grep -q '<mask' "$svg" && flag "$svg" "uses a mask"
  grep -q '<image' "$svg" && flag "$svg" "embeds a bitmap"
  # gradients in box units must give their coordinates in percent
  if grep -o '<\(linear\|radial\)Gradient[^>]*>' "$svg" | grep -v 'userSpaceOnUse' |
      grep -q -E '\b(x1|x2|y1|y2|cx|cy|r|fx|fy)="-?[0-9.]+"'; then
    flag "$svg" "gradient coordinates without units (write them in percent or use userSpaceOnUse)"
  fi
  # opacity on a group darkens wherever its shapes overlap
  grep -q -E '<g[^>]*(opacity|style="[^"]*opacity)' "$svg" && flag "$svg" "opacity on a group"
  # the viewBox is in pixels and matches the picture's size (a background's starts before 0, 0
  # by the margins it carries on into, equal on opposite sides so the pivot stays centred)
  w=$(grep -o -m1 '<svg[^>]*' "$svg" | grep -o 'width="[0-9]*"' | grep -o '[0-9]*')
  h=$(grep -o -m1 '<svg[^>]*' "$svg" | grep -o 'height="[0-9]*"' | grep -o '[0-9]*')
  vb=$(grep -o -m1 'viewBox="[^"]*"' "$svg")
  mx=$(echo "$vb" | grep -o -E '"-?[0-9]+' | tr -d '"-')
  my=$(echo "$vb" | grep -o -E '^viewBox="-?[0-9]+ -?[0-9]+' | grep -o -E '[0-9]+$')
  if [ -z "$w" ] || [ -z "$h" ] || { [ "$vb" != "viewBox=\"0 0 $w $h\"" ] &&
      [ "$vb" != "viewBox=\"-$mx -$my $w $h\"" ]; } || [ $((w - 2 * ${mx:-0})) -le 0 ] ||
      [ $((h - 2 * ${my:-0})) -le 0 ]; then
    flag "$svg" "needs width, height and a matching pixel viewBox (has ${vb:-none})"
  fi
  if ! rsvg-convert "$svg" -o "$tmp/$(echo "$svg" | tr '/' '_').png" 2>"$tmp/err"; then
    flag "$svg" "does not render: $(head -1 "$tmp/err")"
  fi
done

python3 "$root/scripts/art/compare_nanosvg.py" "$tmp" "${files[@]}"
case $? in
  0) ;;
  2) ;;  # no SDL2_image here: the comparison was skipped
  *) problems=$((problems + 1)) ;;
esac

if [ "$problems" -gt 0 ]; then
  echo "check_art: problems found"
  exit 1
fi
echo "check_art: ${#files[@]} pictures fine"
