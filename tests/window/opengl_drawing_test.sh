#!/usr/bin/env bash
# The drawing cases of the SDL platform in a real window under a virtual X server, where SDL picks
# the accelerated renderer (OpenGL; Mesa's software rasteriser without a graphics card): each must
# leave the same picture as headless. Usage: opengl_drawing_test.sh TEST_BINARY
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
tests="$1"

work="$(mktemp -d)"
trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
start_virtual_display "$work" || exit 1
"$tests" --gtest_filter='Sprites/SdlDrawing.*/OpenGLWindow' --gtest_brief=1 >"$work/out.txt" 2>&1
status=$?
cat "$work/out.txt"
# Every case must have run in the window: a skip here means the window could not be used.
if grep -q '\[  SKIPPED \]' "$work/out.txt" && ! grep -q 'loads in the background' "$work/out.txt"; then
  echo "a drawing case was skipped in the window"
  exit 1
fi
exit "$status"
