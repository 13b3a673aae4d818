#!/bin/bash
# Every file of an engine module, and of an engine test folder, includes headers only from the
# engine modules its library uses, as declared in CMake (cmake/engine_modules.cmake writes them
# to engine_modules.txt, one "folder: module module ..." line each; a word ending in "/", such
# as "support/", lets the folder include headers under that path too).
# Usage: module_includes.sh <engine_modules.txt> <source root>
set -u
manifest=$1
root=$2
status=0
while IFS= read -r rule || [ -n "$rule" ]; do
  [ -z "$rule" ] && continue
  folder=${rule%%:*}
  allowed=" ${rule#*:} "
  for file in "$root/$folder"/*.h "$root/$folder"/*.cpp; do
    [ -e "$file" ] || continue
    while IFS= read -r hit; do
      line=${hit%%:*}
      [[ ${hit#*:} =~ \"([^\"]*)\" ]] || continue
      header=${BASH_REMATCH[1]}
      if [[ $header == engine/*/* ]]; then
        module=${header#engine/}
        module=${module%%/*}
        [[ $allowed == *" $module "* ]] && continue
        why="module \"$module\" is not one its library uses:$allowed"
      else
        [[ $header == */* && $allowed == *" ${header%/*}/ "* ]] && continue
        why="not an engine header its library may use"
      fi
      echo "${file#"$root"/}:$line: includes \"$header\": $why" >&2
      status=1
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file")
  done
done < "$manifest"
exit $status
