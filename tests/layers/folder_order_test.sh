#!/usr/bin/env bash
# Every include in src/ points at its own folder or one below it in the order given, so no two
# folders include each other, inside a layer as well as between layers. A folder of src/ missing
# from the order fails too: a new folder needs its place.
# Usage: folder_order_test.sh SOURCE_DIR "FOLDER FOLDER ..."   (lowest first)
set -euo pipefail
src="$1"
read -ra order <<<"$2"
declare -A rank
for i in "${!order[@]}"; do rank[${order[$i]}]=$i; done
status=0
for dir in "$src"/*/; do
  folder="$(basename "$dir")"
  if [ -z "${rank[$folder]+set}" ]; then
    echo "FAIL: src/$folder/ has no place in the order: ${order[*]}"
    status=1
    continue
  fi
  while IFS=: read -r file line target; do
    to="${target%%/*}"
    [ -n "${rank[$to]+set}" ] || continue
    if [ "${rank[$to]}" -gt "${rank[$folder]}" ]; then
      echo "FAIL: ${file#"$src"/}:$line includes $target, above $folder"
      status=1
    fi
  done < <(grep -rnoE '^#include "[^"]+"' "$dir" | sed -E 's/#include "([^"]+)"/\1/')
done
[ $status -eq 0 ] && echo "ok: every include points down ${order[*]}"
exit $status
