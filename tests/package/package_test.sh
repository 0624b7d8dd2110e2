#!/usr/bin/env bash
# Builds the Debian package of a release build, unpacks it with dpkg-deb into a temporary folder
# and plays the unpacked zentarok-run from an unrelated working folder into the play scene: its
# state and picture must equal those of the build's own runner playing from the built assets,
# so every picture and sound was found where the package put them.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1" source="$2"
for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is needed for this test"; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

version="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out") >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; echo "cpack failed"; exit 1; }
deb="$work/out/zentarok_${version}_amd64.deb"
[ -f "$deb" ] || { ls "$work/out"; echo "no $deb"; exit 1; }

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for lib in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libc6; do
  grep -q "$lib" <<<"$depends" || { echo "the package does not depend on $lib"; exit 1; }
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
for file in usr/bin/zentarok usr/bin/zentarok-run \
    usr/share/zentarok/img/title/nowloading.png usr/share/zentarok/sound/op.ogg \
    usr/share/applications/org.zentarok.Zentarok.desktop \
    usr/share/metainfo/org.zentarok.Zentarok.metainfo.xml \
    usr/share/icons/hicolor/16x16/apps/zentarok.png usr/share/icons/hicolor/32x32/apps/zentarok.png \
    usr/share/icons/hicolor/64x64/apps/zentarok.png usr/share/man/man6/zentarok.6; do
  [ -e "$root/$file" ] || { echo "the package lacks $file"; exit 1; }
done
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
(cd "$work/elsewhere" && run "$root/usr/bin/zentarok-run" "$work/unpacked")
run "$build/zentarok-run" "$work/built" --dir "$work/ref"

if [ -s "$work/unpacked.err" ]; then
  echo "the unpacked runner said:"; cat "$work/unpacked.err"; exit 1
fi
grep -q '"func_state":100' <(tail -n 1 "$work/unpacked.jsonl") \
  || { tail -n 1 "$work/unpacked.jsonl"; echo "the unpacked runner did not reach play"; exit 1; }
cmp "$work/unpacked.jsonl" "$work/built.jsonl" || { echo "the states differ"; exit 1; }
cmp "$work/unpacked.png" "$work/built.png" || { echo "the pictures differ"; exit 1; }
echo "the unpacked package plays from $work/elsewhere with every asset found"
