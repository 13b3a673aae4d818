#!/usr/bin/env bash
# Builds the libraries the browser build links (the SDL family and what they and the engine
# need) from Debian's source packages with emcc, into one install prefix, and prints that
# prefix. The prefix lives outside the clone and is keyed by the source package versions, the
# emcc version and this file, so a second run, or a fresh clone on the same machine, reuses it;
# a machine without it builds everything here (a few minutes).
# Usage: scripts/web/deps.sh            (needs emcc and a deb-src entry; scripts/web.sh sees to both)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
jobs=${PIMBLE_WEB_JOBS:-$(nproc)}
cache=${PIMBLE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pimbletot-web}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}  # emcc's own scripts use Debian's acorn

# Source package: what the engine or the SDL family needs from it.
packages=(zlib libspng pugixml nlohmann-json3 freetype libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf)

# The version apt-get source would fetch, from the name of its .dsc file.
source_version() {
  apt-get source --print-uris -qq "$1" 2>/dev/null | grep -o "'[^']*\.dsc'" | head -1 | sed "s/.*\/[^_]*_//; s/\.dsc'//"
}

versions=""
for p in "${packages[@]}"; do
  v=$(source_version "$p")
  [ -n "$v" ] || { echo "web deps: apt-get source finds no $p (is there a deb-src entry?)" >&2; exit 1; }
  versions+="$p=$v "
done
key=$( { emcc --version | head -1; echo "$versions"; cat "$0" "$here/sdl2-checks.cmake"; } | sha256sum | cut -c1-16)
root=$cache/$key
prefix=$root/prefix
if [ -f "$root/done" ]; then echo "$prefix"; exit 0; fi

mkdir -p "$cache"
exec 9>"$cache/lock"
flock 9  # one build of a key at a time; the second one waits and finds it done
if [ -f "$root/done" ]; then echo "$prefix"; exit 0; fi
rm -rf "$root"
mkdir -p "$root/src" "$prefix/lib" "$prefix/include"
echo "web deps: building ${versions}into $root (logs: $root/*.log)" >&2
started=$(date +%s)

# Unpacks a source package into a folder of its own and prints the source tree's folder.
source_dir() {
  local dir=$root/src/$1
  mkdir -p "$dir"
  (cd "$dir" && apt-get source -qq "$1") >&2 || { echo "web deps: apt-get source $1 failed" >&2; return 1; }
  find "$dir" -maxdepth 1 -mindepth 1 -type d | head -1
}

cmake_build() {  # cmake_build SRC NAME [CMAKE ARGS...]
  local src=$1 name=$2; shift 2
  [ -n "$src" ] && emcmake cmake -S "$src" -B "$root/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" &&
    cmake --build "$root/build/$name" -j "$jobs" && cmake --install "$root/build/$name"
}

zlib() {
  local src
  src=$(source_dir zlib) && (cd "$src" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j "$jobs" libz.a && emmake make install)
}

libspng() {  # one C file; its CMake file cannot build the static library alone
  local src
  src=$(source_dir libspng) && (cd "$src" && emcc -O2 -DSPNG_STATIC -I"$prefix/include" -c spng/spng.c -o spng.o && emar rc "$prefix/lib/libspng.a" spng.o &&
    cp spng/spng.h "$prefix/include/")
}

pugixml() { cmake_build "$(source_dir pugixml)" pugixml -DPUGIXML_BUILD_TESTS=OFF; }

nlohmann_json() { cmake_build "$(source_dir nlohmann-json3)" json -DJSON_BuildTests=OFF -DJSON_Install=ON; }

freetype() {  # its gzip module links the zlib above instead of a copy of its own
  cmake_build "$(source_dir freetype)" freetype -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

# Only the subsystems the game starts (video, events, audio) and what they rest on: no
# joysticks, haptics, sensors, battery or locale, which are also fewer configure checks (each
# one emcc link of its own, the bulk of this library's build). Those checks' answers for the
# versions sdl2-checks.cmake names are preloaded from it.
sdl2() {
  local seed=()
  if grep -qxF "# emcc: $(emcc --version | head -1 | grep -o '[0-9][0-9.]*' | head -1)  libsdl2: $(source_version libsdl2 | sed 's/%2b/+/g')" \
       "$here/sdl2-checks.cmake"; then
    seed=(-C "$here/sdl2-checks.cmake")
  fi
  cmake_build "$(source_dir libsdl2)" sdl2 "${seed[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF
}

sdl2_image() {
  cmake_build "$(source_dir libsdl2-image)" sdl2_image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF \
    -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
}

sdl2_mixer() {
  cmake_build "$(source_dir libsdl2-mixer)" sdl2_mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVE=ON
}

sdl2_ttf() { cmake_build "$(source_dir libsdl2-ttf)" sdl2_ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF; }

# Runs the named parts one after another, each into its own log, and reports each as it starts.
# (Each part chains its commands with &&: errexit does not reach into a tested command.)
parts() {
  local part
  for part in "$@"; do
    echo "web deps: $part ($(( $(date +%s) - started )) s)" >&2
    if ! "$part" >"$root/$part.log" 2>&1; then
      echo "web deps: $part failed; the end of $root/$part.log:" >&2
      tail -30 "$root/$part.log" >&2
      return 1
    fi
  done
}

# Side by side, since most of SDL2's configuring runs one emcc at a time: SDL2, and the
# engine's libraries with freetype (which needs zlib); then the three that need SDL2.
together() {  # together "PART..." "PART..." ...: each group in order, the groups at once
  local pids=() group failed=0
  for group in "$@"; do
    # shellcheck disable=SC2086
    parts $group &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  return $failed
}
together sdl2 "zlib libspng freetype pugixml nlohmann_json"
together sdl2_image sdl2_mixer sdl2_ttf

rm -rf "$root/src" "$root/build"
touch "$root/done"
echo "web deps: done ($(( $(date +%s) - started )) s)" >&2
echo "$prefix"
