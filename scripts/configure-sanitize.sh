#!/usr/bin/env bash
# Configures build/sanitize, the one instrumented build: clang with AddressSanitizer,
# UndefinedBehaviorSanitizer and libFuzzer's coverage over the whole engine and game, carrying
# both the tests (scripts/test.sh, scripts/monkey.sh) and the fuzz targets (scripts/fuzz.sh).
# Every option is set, warnings are errors, and a folder configured with another compiler is
# configured afresh (CMake keeps a folder's first compiler otherwise).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build/sanitize
fresh=()
if [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang++$' "$dir/CMakeCache.txt"; then
  fresh=(--fresh)
fi
cmake "${fresh[@]}" -S . -B "$dir" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIMBLE_SANITIZE=ON -DPIMBLE_FUZZ=ON -DPIMBLE_TESTS=ON \
  -DPIMBLE_FRONTEND=ON -DPIMBLE_BENCH=OFF -DPIMBLE_WERROR=ON >/dev/null
