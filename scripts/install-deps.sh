#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, skipping those already present.
# Usage: scripts/install-deps.sh [play|test]
set -euo pipefail

build=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
       libcurl4-openssl-dev nlohmann-json3-dev libpugixml-dev libspng-dev fonts-dejavu-core ca-certificates)
tests=(libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev xvfb xauth clang libclang-rt-14-dev)

wanted=("${build[@]}")
if [ "${1:-play}" = test ]; then wanted+=("${tests[@]}"); fi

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
