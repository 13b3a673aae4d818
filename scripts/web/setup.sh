#!/usr/bin/env bash
# Installs what the browser build needs when it is missing: emscripten, dpkg-dev (for apt-get
# source) and a deb-src entry beside each deb entry of Debian's sources file; with --test also
# Debian's chromium and playwright-core (npm, into build/web-test/).
set -euo pipefail
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive

wanted=(emscripten dpkg-dev python3)
if [ "${1:-}" = --test ]; then wanted+=(chromium npm); fi
missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
# npm may come with a Node.js of the machine's own instead of Debian's.
if [ ${#missing[@]} -gt 0 ] && [[ " ${missing[*]} " == *" npm "* ]] && command -v npm >/dev/null; then
  missing=("${missing[@]/npm}")
fi

sources=/etc/apt/sources.list.d/debian.sources
updated=false
if [ -f "$sources" ] && ! grep -q '^Types:.*deb-src' "$sources"; then
  echo "Adding deb-src entries to $sources"
  # The main archive's "Types: deb" stanzas get a twin for the source packages (same mirror,
  # suites and keys); the security archive's sources are not served on every mirror.
  "${sudo_cmd[@]}" python3 - "$sources" <<'PY'
import sys
path = sys.argv[1]
stanzas = [s for s in open(path).read().split("\n\n") if s.strip()]
twins = [s.replace("Types: deb", "Types: deb-src", 1) for s in stanzas
         if "\nTypes: deb\n" in "\n" + s.strip() + "\n" and "-security" not in s]
open(path, "a").write("".join("\n\n" + t.strip() + "\n" for t in twins))
PY
  "${sudo_cmd[@]}" apt-get update -qq
  updated=true
elif [ ! -f "$sources" ] && ! grep -rqs '^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  echo "web setup: no deb-src entry and no $sources to add one to" >&2
  exit 1
fi
# An entry added by hand (or by an earlier run) whose lists were never fetched.
if ! $updated && ! apt-get source --print-uris -qq libsdl2 >/dev/null 2>&1; then
  "${sudo_cmd[@]}" apt-get update -qq
  updated=true
fi
missing=($(printf '%s\n' "${missing[@]}" | grep . || true))
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $updated || "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
