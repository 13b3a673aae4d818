#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it: in a window when there is a display
# (a desktop, or xvfb-run), otherwise headless for a short run that prints where it ended up.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPIMBLE_TESTS=OFF -DPIMBLE_BENCH=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target pimbletot
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  # The window; it runs headless by itself should the display refuse it.
  exec build/release/pimbletot "$@"
fi
echo "No display found: running headless for 6 seconds."
exec build/release/pimbletot --headless --seconds 6 --dump - "$@"
