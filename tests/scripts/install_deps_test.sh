#!/usr/bin/env bash
# scripts/install-deps.sh installs what the README's two commands need, and nothing that nothing
# uses: every find_package and pkg_check_modules of the CMake files, every command the scripts
# run and the certificates curl reads come from a package on the list of the command that needs
# them (the top-level build: play; tests/ and bench/: test), and every package on a list
# provides one of them. Owners are looked up with dpkg, so nothing is fetched.
# Usage: install_deps_test.sh REPOSITORY
set -euo pipefail
root=${1:?repository}
cd "$root"

mapfile -t play < <(scripts/install-deps.sh --list play)
mapfile -t test < <(scripts/install-deps.sh --list test)
failures=0
used=" "
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The installed packages that own a file matching the pattern (dpkg -S, local lookup only): an
# absolute path, or a pattern such as "*/spng.pc".
owners() { { dpkg -S "$1" 2>/dev/null || true; } | sed 's/: .*//' | tr ',' '\n' | sed 's/^ *//; s/:.*//' | sort -u; }

# need MODE WHAT PATTERN: some package of MODE's list owns a file matching PATTERN.
need() {
  local mode=$1 what=$2 pattern=$3 list found=""
  if [ "$mode" = play ]; then list=" ${play[*]} "; else list=" ${test[*]} "; fi
  local all
  all=$(owners "$pattern")
  [ -n "$all" ] || { fail "$what: no installed package has $pattern"; return; }
  for p in $all; do
    if [[ $list == *" $p "* ]]; then found=$p; used+="$p "; fi
  done
  [ -n "$found" ] || fail "$what needs $(echo $all | tr '\n' ' ')but the $mode list has none of them"
}

# Libraries a CMake package's exported targets point at must be there too (GTest's targets
# include GMock's, for instance).
need_imported_files() {
  local mode=$1 what=$2 config=$3
  local dir
  dir=$(dirname "$config")
  while read -r file; do
    [ -n "$file" ] && need "$mode" "$what (through $(basename "$dir"))" "$file"
  done < <({ grep -hoE '\$\{_IMPORT_PREFIX\}/[^";) ]*\.(a|so)' "$dir"/*.cmake 2>/dev/null || true; } | sed 's|${_IMPORT_PREFIX}|/usr|' | sort -u)
}

for cmakefile in $(find . -name CMakeLists.txt -not -path './build/*' | sort); do
  mode=play
  case $cmakefile in ./tests/* | ./bench/*) mode=test ;; esac
  # find_package(benchmark ...) sits in the top-level file but only serves the benchmarks.
  while read -r name rest; do
    [ "$name" = benchmark ] && m=test || m=$mode
    case $name in
      PkgConfig) need "$m" "find_package(PkgConfig)" /usr/bin/pkg-config ;;
      CURL) need "$m" "find_package(CURL)" "*/curl/curl.h" ;;
      Threads) ;;  # the C library, which comes with the compiler
      *)
        lower=$(echo "$name" | tr 'A-Z' 'a-z')
        # Only where the native build looks (the cmake folders under /usr/lib and /usr/share): a
        # cross toolchain's copy, such as emscripten's own sdl2-config.cmake, serves another build.
        config=$(dpkg -S "*/${name}Config.cmake" "*/${lower}-config.cmake" 2>/dev/null | sed 's/^[^/]*//' |
                 grep -E "^/usr/(lib(/[^/]+)?|share)/cmake/[^/]+/(${name}Config|${lower}-config)\.cmake$" | head -1 || true)
        if [ -z "$config" ]; then
          fail "find_package($name) in $cmakefile: no installed package has its CMake config (add how to find it here)"
        else
          need "$m" "find_package($name)" "$config"
          need_imported_files "$m" "find_package($name)" "$config"
        fi
        ;;
    esac
  done < <(grep -ho 'find_package([A-Za-z0-9_]*[^)]*' "$cmakefile" | sed 's/find_package(//')
  while read -r modules; do
    for module in $modules; do
      need "$mode" "pkg_check_modules($module) in $cmakefile" "*/$module.pc"
    done
  done < <(grep -ho 'pkg_check_modules([^)]*' "$cmakefile" | sed 's/pkg_check_modules([A-Za-z0-9_]*//; s/REQUIRED\|QUIET\|IMPORTED_TARGET\|GLOBAL//g')
done

# Commands the scripts and the README's commands run, and what curl reads at run time.
need play "cmake and ctest" /usr/bin/cmake
need play "the Ninja generator" /usr/bin/ninja
need play "the C++ compiler" /usr/bin/g++
need play "xvfb-run -a scripts/play.sh" /usr/bin/xvfb-run
need play "xvfb-run's display cookie" /usr/bin/xauth
need play "curl's certificate authorities" /usr/share/ca-certificates
need test "scripts/fuzz.sh's compiler" /usr/bin/clang
need test "libFuzzer for the fuzz targets" "*/libclang_rt.fuzzer-x86_64.a"

for p in "${test[@]}"; do
  [[ $used == *" $p "* ]] || fail "install-deps.sh installs $p, which nothing here needs"
done
if [ "$failures" -gt 0 ]; then exit 1; fi
echo "install-deps.sh lists: every need met, nothing extra"
