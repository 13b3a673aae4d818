#!/usr/bin/env bash
# The browser build and its test: builds build/web/ (scripts/web.sh) and the native game (for
# the headless runner's pictures), installs Debian's chromium and playwright-core (npm, into
# build/web-test/) when missing, then plays the whole game in headless Chromium
# (tests/web/browser_test.js).
# Usage: scripts/web-test.sh [--sanitize]   --sanitize: the game built with the sanitizers
#   (scripts/web.sh --sanitize), whose every report fails the test
set -euo pipefail
cd "$(dirname "$0")/.."
site=build/web web=()
case ${1:-} in
  "") ;;
  --sanitize) site=build/web-sanitize web=(--sanitize) ;;
  *) echo "usage: scripts/web-test.sh [--sanitize]" >&2; exit 2 ;;
esac
scripts/install-deps.sh test
scripts/web/setup.sh --test
started=$SECONDS
scripts/web.sh "${web[@]}"
echo "web test: the site built in $(( SECONDS - started )) s"
# The same options as scripts/test.sh's optimised build, so the two share build/release.
cmake -S . -B build/release -G Ninja -DPIMBLE_TESTS=ON -DPIMBLE_FRONTEND=ON -DPIMBLE_WERROR=ON \
  -DCMAKE_BUILD_TYPE=Release -DPIMBLE_SANITIZE=OFF -DPIMBLE_BENCH=ON >/dev/null
cmake --build build/release -j "${PIMBLE_WEB_JOBS:-$(nproc)}" --target pimbletot
playwright=1.66.1
if [ "$(node -p "require('./build/web-test/node_modules/playwright-core/package.json').version" 2>/dev/null)" != "$playwright" ]; then
  npm install --prefix build/web-test --no-save --no-audit --no-fund --loglevel=error "playwright-core@$playwright"
fi
started=$SECONDS
PIMBLE_WEB_SITE=$PWD/$site PIMBLE_BINARY=$PWD/build/release/pimbletot node --test tests/web/
echo "web test: played in $(( SECONDS - started )) s"
