#!/usr/bin/env bash
# Screenshots of every screen with words for grown-ups (Home with its settings open, the quit
# dialog offline and with its promotion, the grown-up gate, the terms and privacy popups, Home's
# privacy notice, the parents' corner and its "start again" question, the banner and the house
# ad) in each language the game ships, and one strip of them per language and screen shape, to
# read them over as a parent would.
#
#   scripts/grownup_screens.sh [OUT_DIR] [WxH ...]   (default /tmp/pimble_grownups, 600x1000)
#
# Needs the built game (build/release/pimbletot, or $PIMBLETOT), python3 (the promotion comes
# from server-samples/, served on 127.0.0.1 for the run) and ImageMagick's `montage`. The strips
# are OUT_DIR/grownups_<language>.png at 600x1000 and OUT_DIR/grownups_<language>_<W>x<H>.png
# at the other sizes; docs/ keeps a copy of the 600x1000 ones.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${PIMBLETOT:-$root/build/release/pimbletot}"
out="${1:-/tmp/pimble_grownups}"
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(600x1000)
[ -x "$game" ] || { echo "no game at $game: build it first (scripts/play.sh or cmake --build)" >&2; exit 1; }
command -v montage >/dev/null || { echo "montage not found: install ImageMagick" >&2; exit 1; }
mkdir -p "$out"
tmp="$(mktemp -d)"
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

# The maker's server as the samples have it, on a free loopback port.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
(cd "$root/server-samples" && exec python3 -m http.server "$port" --bind 127.0.0.1 >/dev/null 2>&1) &
server=$!
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/generate_204')" 2>/dev/null && break
  sleep 0.1
done

echo "at 0.5 tap -2.2 -4.1" >"$tmp/settings.input"
echo "at 1 back" >"$tmp/quit.input"
echo "at 89 back" >"$tmp/promo.input"
echo "at 0.5 call Controller MoreGame" >"$tmp/gate.input"
echo "at 0.5 call PolicySwitches ShowPopup" >"$tmp/terms.input"
echo "at 0.5 call PrivacyManager TriggerButtons 0" >"$tmp/privacy.input"
: >"$tmp/notice.input"
echo "at 0.5 tap 0 3.45" >"$tmp/corner.input"
printf 'at 0.5 tap 0 3.45\nat 1.0 tap 0 -3.45\n' >"$tmp/again.input"
echo "at 7 call PrivacyManager TriggerButtons 1" >"$tmp/banner.input"
echo "at 7 call Controller PlayGame1" >"$tmp/ad.input"

# shot NAME SCENE LOCALE SIZE SECONDS [extra arguments]: a fresh preference file each time, so
# Home shows its privacy notice as on a first run.
shot() {
  local name="$1" scene="$2" locale="$3" size="$4" seconds="$5"
  shift 5
  rm -f "$tmp/prefs.txt"
  LC_ALL= LC_MESSAGES= LANG="$locale" "$game" --headless --network offline --scene "$scene" --seconds "$seconds" \
    --prefs "$tmp/prefs.txt" --input "$tmp/$name.input" --size "$size" \
    --screenshot "$tmp/$name-${locale%%_*}.png" "$@" 2>/dev/null
}

names=(settings quit promo gate terms privacy notice corner again banner ad)
for size in "${sizes[@]}"; do
  suffix="_$size"
  [ "$size" = 600x1000 ] && suffix=""
  width=${size%x*} height=${size#*x}
  tile="$((300 * width / height))x300"
  [ "$width" -lt "$height" ] && tile="300x$((300 * height / width))"
  for locale in en_GB.UTF-8 es_ES.UTF-8 fr_FR.UTF-8; do
    language="${locale%%_*}"
    shot settings Home "$locale" "$size" 1.5
    shot quit Play1 "$locale" "$size" 1.5
    # From the start-up scene, whose objects probe the network, fetch the promotion and load the
    # ads; downloads take real time, so the game runs long enough in its own time to get them.
    shot promo Start "$locale" "$size" 90 --network online --server "http://127.0.0.1:$port"
    shot gate Home "$locale" "$size" 1.5 --gate ask
    shot terms Home "$locale" "$size" 1.5
    shot privacy Home "$locale" "$size" 1.5
    shot notice Home "$locale" "$size" 1.5
    shot corner Home "$locale" "$size" 1.5 --gate pass
    shot again Home "$locale" "$size" 1.5 --gate pass
    shot banner Start "$locale" "$size" 8 --ads 0.5
    shot ad Start "$locale" "$size" 9.5 --ads 0.5
    for name in "${names[@]}"; do cp "$tmp/$name-$language.png" "$out/$name-$language$suffix.png"; done
    montage $(for name in "${names[@]}"; do echo "$tmp/$name-$language.png"; done) -tile "${#names[@]}x1" \
      -geometry "$tile+4+0" -filter Box -background white -alpha off -depth 8 "PNG24:$out/grownups_$language$suffix.png"
    echo "$out/grownups_$language$suffix.png"
  done
done
