#!/usr/bin/env bash
# The include check against a small tree: each case is a folder, one include line in a file of
# it, and whether the check lets it through. The rules end without a newline, as a generated
# file may, so the last rule is read too.
# Usage: module_includes_test.sh <module_includes.sh>
set -uo pipefail
check=${1:?module_includes.sh}
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src/engine/low" "$tree/src/engine/high" "$tree/tests/engine/high"
printf 'src/engine/low: low\nsrc/engine/high: high low\ntests/engine/high: high support/ app/runner/' >"$tree/rules.txt"

failures=0
while IFS='|' read -r folder include passes; do
  file="$tree/$folder/case.cpp"
  printf '#include <vector>\n%s\n' "$include" >"$file"
  if bash "$check" "$tree/rules.txt" "$tree" 2>/dev/null; then result=yes; else result=no; fi
  if [ "$result" != "$passes" ]; then
    echo "FAIL: $include in $folder: expected passes=$passes, got $result"
    failures=$((failures + 1))
  fi
  rm "$file"
done <<'CASES'
src/engine/low|#include "engine/low/a.h"|yes
src/engine/low|#include "engine/high/b.h"|no
src/engine/high|#include "engine/low/a.h"|yes
src/engine/high|  #  include "engine/other/c.h"|no
src/engine/high|#include "support/test_engine.h"|no
src/engine/high|#include "device/sdl/svg_decoder.h"|no
src/engine/high|#include "local.h"|no
tests/engine/high|#include "engine/high/b.h"|yes
tests/engine/high|#include "engine/low/a.h"|no
tests/engine/high|#include "support/test_engine.h"|yes
tests/engine/high|#include "app/runner/game_setup.h"|yes
tests/engine/high|#include "app/frontend/game_window.h"|no
CASES
[ "$failures" -eq 0 ] && echo "every case as expected"
exit $((failures > 0))
