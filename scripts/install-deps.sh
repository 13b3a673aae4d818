#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, skipping those already present.
# Usage: scripts/install-deps.sh [play|test]       install what that command needs
#        scripts/install-deps.sh --list [play|test] print the packages, one a line
# tests/scripts/install_deps_test.sh checks the lists against every find_package and
# pkg_check_modules of the CMake files and every command the scripts run.
set -euo pipefail

# Building and playing: the compilers and build tools, the libraries of CMakeLists.txt, the
# certificates curl checks the maker's server against, and xvfb-run (with xauth) for playing
# in a virtual display.
play=(cmake ninja-build g++ pkgconf libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
      libcurl4-openssl-dev nlohmann-json3-dev libpugixml-dev libspng-dev ca-certificates xvfb xauth)
# Testing as well: the libraries of tests/CMakeLists.txt and the benchmarks, and clang with its
# sanitizer and libFuzzer runtimes for the sanitizer build, which carries the fuzz targets.
tests=(libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev clang libclang-rt-14-dev)

list=false
if [ "${1:-}" = --list ]; then list=true; shift; fi
case "${1:-play}" in
  play) wanted=("${play[@]}") ;;
  test) wanted=("${play[@]}" "${tests[@]}") ;;
  *) echo "usage: scripts/install-deps.sh [--list] [play|test]" >&2; exit 2 ;;
esac
if $list; then printf '%s\n' "${wanted[@]}"; exit 0; fi

missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
