#!/usr/bin/env bash
# A layer's include folders show only its own headers and those of the layers below it: a header
# of a higher layer is not found through them, and is found through the higher layer's own
# folders (so the failure is the layering, not a wrong name).
# Usage: upward_include_test.sh COMPILER LOW_FOLDERS HIGH_FOLDERS HEADER
#   each FOLDERS is a colon-separated list of include folders.
set -euo pipefail
compiler="$1" low="$2" high="$3" header="$4"
compile() {
  local flags=() dirs
  IFS=: read -ra dirs <<<"$1"
  for d in "${dirs[@]}"; do flags+=(-I"$d"); done
  echo "#include \"$header\"" | "$compiler" -std=c++17 -fsyntax-only "${flags[@]}" -x c++ - 2>&1
}
if out="$(compile "$low")"; then
  echo "FAIL: $header is seen through $low"
  exit 1
fi
if ! grep -q "$header: No such file" <<<"$out"; then
  echo "FAIL: $header failed through $low for another reason than not being found:"
  echo "$out"
  exit 1
fi
if ! out="$(compile "$high")"; then
  echo "FAIL: $header does not compile through $high either:"
  echo "$out"
  exit 1
fi
echo "ok: $header is out of sight of $low"
