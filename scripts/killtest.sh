#!/usr/bin/env bash
# Kills a writer of random preferences at random moments, TRIALS times (default 5000), and
# checks after each kill that the file loads and holds every finished save.
# Usage: scripts/killtest.sh [TRIALS]
set -euo pipefail
cd "$(dirname "$0")/.."
trials=${1:-5000}
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target engine_storage_tests
PIMBLE_KILL_TRIALS=$trials build/release/tests/engine_storage_tests --gtest_filter='PreferencesKillTest.*'
