#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it: in a window when there is a display
# (a desktop, or xvfb-run), otherwise headless for a short run that prints where it ended up.
# It builds in a folder of its own, so it never changes the options of the test builds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play
cmake -S . -B build/play -G Ninja -DCMAKE_BUILD_TYPE=Release -DPIMBLE_SANITIZE=OFF -DPIMBLE_TESTS=OFF \
  -DPIMBLE_BENCH=OFF -DPIMBLE_FRONTEND=ON >/dev/null
cmake --build build/play -j "$(nproc)" --target pimbletot
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  # The window; it runs headless by itself should the display refuse it.
  exec build/play/pimbletot "$@"
fi
echo "No display found: running headless for 6 seconds."
exec build/play/pimbletot --headless --seconds 6 --summary "$@"
