#!/usr/bin/env bash
# Renders every picture under data/art/ and lays them out on one labelled sheet for review.
# Usage: scripts/art/contact_sheet.sh [out.png] [subfolder]   (needs rsvg-convert and ImageMagick)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="${1:-/tmp/pimble_art_sheet.png}"
sub="${2:-}"
for tool in rsvg-convert:librsvg2-bin montage:imagemagick; do
  command -v "${tool%%:*}" >/dev/null ||
    { echo "${tool%%:*} not found: apt-get install -y ${tool##*:}" >&2; exit 1; }
done
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
i=0
while IFS= read -r svg; do
  rel="${svg#"$root"/data/art/}"
  png="$tmp/$(printf '%03d' "$i")_$(echo "$rel" | tr '/' '_').png"
  rsvg-convert -b '#EDEDED' "$svg" -o "$png"
  i=$((i + 1))
done < <(find "$root/data/art/$sub" -name '*.svg' | sort)
montage "$tmp"/*.png -label '%t' -geometry 220x220+6+6 -tile 6x -background '#D8D8D8' "$out" 2>/dev/null ||
  montage "$tmp"/*.png -geometry 220x220+6+6 -tile 6x -background '#D8D8D8' "$out"
echo "$out"
