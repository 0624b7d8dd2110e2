#!/usr/bin/env bash
# Builds the Debian package of a build with cpack into OUT_DIR (emptied first), for the package
# tests that follow it.
# Usage: build_package.sh BUILD_DIR OUT_DIR
set -euo pipefail
build="$(realpath "$1")" out="$(realpath -m "$2")"
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "$tool is needed to build the package"; exit 1; }
done
rm -rf "$out"
mkdir -p "$out"
(cd "$out" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out") >"$out/cpack.log" 2>&1 \
  || { cat "$out/cpack.log"; echo "cpack failed"; exit 1; }
ls "$out"/zentarok_*.deb
