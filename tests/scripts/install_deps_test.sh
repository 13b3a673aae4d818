#!/usr/bin/env bash
# scripts/install-deps.sh installs what the README's two commands need, and nothing that nothing
# uses: every find_package and pkg_check_modules of the CMake files, every command the scripts
# run and the certificates curl reads come from a package on the list of the command that needs
# them (the top-level build: play; tests/ and bench/: test), and every package on a list
# provides one of them. Owners are looked up with dpkg, so nothing is fetched. Only the files
# the native build would use count: a CMake config under another tree (emscripten's sysroot, for
# one) or a compiler elsewhere on the machine does not stand in for the listed package's.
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

# The CMake config file find_package(NAME CONFIG) finds for a native build with the /usr prefix:
# <prefix>/(lib/<arch>|lib|share)/cmake/<name>*/ or <prefix>/(lib/<arch>|lib|share)/<name>*/
# (the name matched without case, as CMake does).
native_config() {
  local name=$1 lower
  lower=$(echo "$name" | tr 'A-Z' 'a-z')
  { dpkg -S "*/${name}Config.cmake" "*/${lower}-config.cmake" 2>/dev/null || true; } | sed 's/^[^/]*//' |
    grep -E "/(${name}Config|${lower}-config)\.cmake$" |
    grep -iE "^/usr/(lib/[^/]+-linux-gnu[^/]*|lib|share)/(cmake/)?${name}[^/]*/((cmake|CMake)/)?[^/]+$" | head -1 || true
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
        config=$(native_config "$name")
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
# A command as the scripts find it on PATH (the system's own directories first, as for root).
command_path() { PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin:$PATH command -v "$1" || echo "/usr/bin/$1"; }
need play "cmake and ctest" "$(command_path cmake)"
need play "the Ninja generator" "$(command_path ninja)"
need play "the C++ compiler" "$(command_path g++)"
need play "xvfb-run -a scripts/play.sh" "$(command_path xvfb-run)"
need play "xvfb-run's display cookie" "$(command_path xauth)"
need play "curl's certificate authorities" /usr/share/ca-certificates
need test "the sanitizer build's compiler" "$(command_path clang)"
need test "the sanitizer build's C++ compiler" "$(command_path clang++)"
# The fuzzer runtime that clang links for this machine's processor, whichever clang it is.
fuzzer=libclang_rt.fuzzer-$(uname -m).a
if command -v clang >/dev/null; then
  runtime=$(clang -print-file-name="$fuzzer" 2>/dev/null || true)
  [ -f "$runtime" ] || runtime=$(clang -print-resource-dir 2>/dev/null)/lib/linux/$fuzzer
  need test "libFuzzer for the fuzz targets" "$(readlink -f "$runtime")"
else
  need test "libFuzzer for the fuzz targets" "*/$fuzzer"
fi

for p in "${test[@]}"; do
  [[ $used == *" $p "* ]] || fail "install-deps.sh installs $p, which nothing here needs"
done
if [ "$failures" -gt 0 ]; then exit 1; fi
echo "install-deps.sh lists: every need met, nothing extra"
