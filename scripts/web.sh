#!/usr/bin/env bash
# The game for the browser: installs what is missing (emscripten, a deb-src entry for Debian's
# source packages), builds the SDL family from those sources with emcc (cached outside the
# clone, see scripts/web/deps.sh), builds the engine and the game for WebAssembly in
# build/wasm, and writes the static site to build/web/.
# Usage: scripts/web.sh [--sanitize] [--serve [PORT]]
#   --serve: then serve the site on 127.0.0.1
#   --sanitize: with AddressSanitizer and UndefinedBehaviorSanitizer, in build/wasm-sanitize and
#   build/web-sanitize (for a test run: about ten times the download and twice the frame)
set -euo pipefail
cd "$(dirname "$0")/.."
serve=false
port=8080
wasm=build/wasm site=build/web build=(-DCMAKE_BUILD_TYPE=Release -DPIMBLE_SANITIZE=OFF)
while [ $# -gt 0 ]; do
  case $1 in
    --serve) serve=true; if [[ ${2:-} =~ ^[0-9]+$ ]]; then port=$2; shift; fi ;;
    --sanitize) wasm=build/wasm-sanitize site=build/web-sanitize build=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIMBLE_SANITIZE=ON) ;;
    *) echo "usage: scripts/web.sh [--sanitize] [--serve [PORT]]" >&2; exit 2 ;;
  esac
  shift
done
scripts/web/setup.sh
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}  # emcc's own scripts use Debian's acorn
prefix=$(scripts/web/deps.sh)
jobs=${PIMBLE_WEB_JOBS:-$(nproc)}
emcmake cmake -S . -B "$wasm" -G Ninja "${build[@]}" -DPIMBLE_WEB_PREFIX="$prefix" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DPIMBLE_TESTS=OFF -DPIMBLE_BENCH=OFF >/dev/null
cmake --build "$wasm" -j "$jobs"
python3 scripts/web/site.py "$wasm" "$site"
if $serve; then
  echo "Serving $site/ (Ctrl-C stops):"
  exec python3 scripts/web/serve.py "$site" "$port"
fi
