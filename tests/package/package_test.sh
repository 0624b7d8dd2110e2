#!/usr/bin/env bash
# Unpacks the Debian package (build_package.sh made it in OUT_DIR) with dpkg-deb into a temporary
# folder, checks that every file is where Debian puts a game's, and plays the unpacked
# zentarok-run from an unrelated working folder into the play scene: its state and picture must
# equal those of the build's own runner playing from the built assets, so every picture and sound
# was found where the package put them.
# Usage: package_test.sh OUT_DIR BUILD_DIR SOURCE_DIR
set -euo pipefail
out="$1" build="$2" source="$3"
for tool in dpkg-deb desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is needed for this test"; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

debs=("$out"/zentarok_*.deb)
deb="${debs[0]}"
[ -f "$deb" ] || { ls "$out"; echo "no package in $out"; exit 1; }

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for lib in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libc6; do
  grep -q "$lib" <<<"$depends" || { echo "the package does not depend on $lib"; exit 1; }
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
for file in usr/games/zentarok usr/games/zentarok-run \
    usr/share/games/zentarok/img/title/nowloading.png usr/share/games/zentarok/sound/op.ogg \
    usr/share/games/zentarok/locale/ja/LC_MESSAGES/zentarok.mo \
    usr/share/games/zentarok/locale/en/LC_MESSAGES/zentarok.mo \
    usr/share/applications/org.zentarok.Zentarok.desktop \
    usr/share/metainfo/org.zentarok.Zentarok.metainfo.xml \
    usr/share/icons/hicolor/16x16/apps/zentarok.png usr/share/icons/hicolor/32x32/apps/zentarok.png \
    usr/share/icons/hicolor/64x64/apps/zentarok.png \
    usr/share/mime/packages/org.zentarok.Zentarok.xml \
    usr/share/icons/hicolor/64x64/mimetypes/application-x-zentarok-replay.png \
    usr/share/man/man6/zentarok.6.gz usr/share/man/man6/zentarok-run.6.gz \
    usr/share/doc/zentarok/copyright usr/share/doc/zentarok/changelog.gz; do
  [ -e "$root/$file" ] || { echo "the package lacks $file"; exit 1; }
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || { echo "the package is not in section games"; exit 1; }
# The copyright file carries the full text of both licences, word for word as in LICENSES/.
for license in Zlib CC-BY-4.0; do
  awk -v head="License: $license" 'BEGIN { RS = ""; FS = "\n" } $1 == head {
      for (i = 2; i <= NF; i++) { line = substr($i, 2); print line == "." ? "" : line } }' \
    "$root/usr/share/doc/zentarok/copyright" >"$work/$license.txt"
  cmp "$work/$license.txt" "$source/LICENSES/$license.txt" \
    || { echo "the copyright file's $license text differs from LICENSES/$license.txt"; exit 1; }
done
# The release named in the changelog, the manual pages and the metainfo is the package's.
version="$(dpkg-deb -f "$deb" Version)"
grep -q "^zentarok ($version) " <(zcat "$root/usr/share/doc/zentarok/changelog.gz" | head -n 1) \
  || { echo "the changelog's latest entry is not $version"; exit 1; }
for page in zentarok.6.gz zentarok-run.6.gz; do
  zgrep -q "^\.TH .* \"Zentarok $version\"" "$root/usr/share/man/man6/$page" \
    || { echo "$page does not name Zentarok $version"; exit 1; }
done
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/org.zentarok.Zentarok.metainfo.xml" \
  || { echo "the metainfo does not list release $version"; exit 1; }
desktop-file-validate "$root/usr/share/applications/org.zentarok.Zentarok.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.zentarok.Zentarok.metainfo.xml"

# Title, difficulty, then play; the settings of this run stay in a folder of its own.
printf '12 Z\n20 Z\n30-299 Z Left\n' >"$work/script.txt"
run() {  # RUNNER OUT_PREFIX [--dir DIR]
  local runner="$1" out="$2"; shift 2
  XDG_DATA_HOME="$work/data-$(basename "$out")" "$runner" --frames 300 --input "$work/script.txt" \
    --dump "$out.jsonl" --dump-every 50 --screenshot "299:$out.png" "$@" 2>"$out.err"
}
mkdir "$work/elsewhere" "$work/ref"
ln -s "$build/assets/img" "$work/ref/img"
ln -s "$build/assets/sound" "$work/ref/sound"
(cd "$work/elsewhere" && run "$root/usr/games/zentarok-run" "$work/unpacked")
run "$build/zentarok-run" "$work/built" --dir "$work/ref"

if [ -s "$work/unpacked.err" ]; then
  echo "the unpacked runner said:"; cat "$work/unpacked.err"; exit 1
fi
grep -q '"func_state":100' <(tail -n 1 "$work/unpacked.jsonl") \
  || { tail -n 1 "$work/unpacked.jsonl"; echo "the unpacked runner did not reach play"; exit 1; }
cmp "$work/unpacked.jsonl" "$work/built.jsonl" || { echo "the states differ"; exit 1; }
cmp "$work/unpacked.png" "$work/built.png" || { echo "the pictures differ"; exit 1; }
echo "the unpacked package plays from $work/elsewhere with every asset found"
