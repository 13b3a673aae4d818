#!/usr/bin/env bash
# Prints how well every mark a child must find stands out from the skin under it, in each of the
# three skins: one line a kind of mark and skin, the lowest and highest contrast of its marks
# (3:1 is the floor). It is the table of tests/art/mark_contrast_test.cpp, which takes headless
# screenshots of each scene with and without its marks and compares them pixel by pixel.
#
#   scripts/art/mark_contrast.sh [BUILD_DIR]      (default build/release; it must hold the tests)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build/release}"
tests="$build/tests/art_tests"
[ -x "$tests" ] || { echo "no $tests: build with -DPIMBLE_TESTS=ON first (scripts/test.sh does)" >&2; exit 1; }
status=0
"$tests" --gtest_filter='Scenes/MarkContrast.*' >"$build/mark_contrast.log" 2>&1 || status=$?
grep '^contrast ' "$build/mark_contrast.log" | sort -u | sed 's/^contrast //'
[ "$status" -eq 0 ] || echo "some marks are below 3:1 (details in $build/mark_contrast.log)" >&2
exit "$status"
