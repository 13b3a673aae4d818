#!/usr/bin/env bash
# Screenshots of every screen with words for grown-ups (the quit dialog, the grown-up gate, the
# terms and privacy popups, Home's privacy notice) in each language the game ships, and one strip
# of them per language, to read them over as a parent would.
#
#   scripts/grownup_screens.sh [OUT_DIR]     (default /tmp/pimble_grownups)
#
# Needs the built game (build/release/pimbletot, or $PIMBLETOT) and ImageMagick's `montage`.
# The strips are OUT_DIR/grownups_<language>.png; docs/ keeps a copy of them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${PIMBLETOT:-$root/build/release/pimbletot}"
out="${1:-/tmp/pimble_grownups}"
[ -x "$game" ] || { echo "no game at $game: build it first (scripts/play.sh or cmake --build)" >&2; exit 1; }
command -v montage >/dev/null || { echo "montage not found: install ImageMagick" >&2; exit 1; }
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

echo "at 1 back" >"$tmp/quit.input"
echo "at 0.5 call Controller MoreGame" >"$tmp/gate.input"
echo "at 0.5 call PolicySwitches ShowPopup" >"$tmp/terms.input"
echo "at 0.5 call PrivacyManager TriggerButtons 0" >"$tmp/privacy.input"
: >"$tmp/notice.input"
echo "at 0.5 tap -2.3 4.3" >"$tmp/corner.input"
printf 'at 0.5 tap -2.3 4.3\nat 1.0 tap 0 -3.45\n' >"$tmp/again.input"

# shot NAME SCENE LOCALE [extra arguments]: a fresh preference file each time, so Home shows
# its privacy notice as on a first run.
shot() {
  local name="$1" scene="$2" locale="$3"
  shift 3
  rm -f "$tmp/prefs.txt"
  LC_ALL= LC_MESSAGES= LANG="$locale" "$game" --headless --network offline --scene "$scene" --seconds 1.5 \
    --prefs "$tmp/prefs.txt" --input "$tmp/$name.input" --screenshot "$out/$name-${locale%%_*}.png" "$@" 2>/dev/null
}

for locale in en_GB.UTF-8 es_ES.UTF-8 fr_FR.UTF-8; do
  language="${locale%%_*}"
  shot quit Play1 "$locale"
  shot gate Home "$locale" --gate ask
  shot terms Home "$locale"
  shot privacy Home "$locale"
  shot notice Home "$locale"
  shot corner Home "$locale" --gate pass
  shot again Home "$locale" --gate pass
  montage "$out"/{quit,gate,terms,privacy,notice,corner,again}-"$language".png -tile 7x1 -geometry 300x500+4+0 -filter Box \
    -background white -alpha off -depth 8 "PNG24:$out/grownups_$language.png"
  echo "$out/grownups_$language.png"
done
