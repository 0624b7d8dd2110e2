#!/usr/bin/env bash
# Every string the code hands to tr() or marks with N_() has a translation in every catalogue
# under po/, and no catalogue keeps a word the code no longer uses.
# Usage: catalogues_cover_code.sh SOURCE_ROOT
set -euo pipefail
root="${1:?usage: catalogues_cover_code.sh SOURCE_ROOT}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$root"
find src -name '*.cpp' -o -name '*.h' | sort >"$work/files"
xgettext --from-code=UTF-8 --language=C++ --keyword=tr --keyword=N_ --no-location \
  --files-from="$work/files" --output="$work/code.pot"
[ -s "$work/code.pot" ] || { echo "no tr() strings found in src/"; exit 1; }
status=0
for po in po/*.po; do
  # Each word of the code is translated in the catalogue...
  msgcmp "$po" "$work/code.pot" || { echo "$po lacks words the code uses"; status=1; }
  # ...and each word of the catalogue is still used.
  msgcmp --use-untranslated "$work/code.pot" "$po" ||
    { echo "$po keeps words the code no longer uses"; status=1; }
done
exit $status
