#!/usr/bin/env bash
# A replay recorded by one build of the runner verifies in another: recorded here by RECORDER (the
# sanitizer build), checked by CHECKER (the release build). Skipped (status 77) when the checker
# has not been built. Usage: across_builds_test.sh RECORDER CHECKER ASSET_DIR
set -uo pipefail
recorder="$1" checker="$2" assets="$3"
[ -x "$checker" ] || { echo "no release runner at $checker: build the release preset first"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
ln -s "$assets/img" "$work/img"
ln -s "$assets/sound" "$work/sound"
# A normal game with shooting, moving and a bomb, then the ship left to be shot down.
printf '10 Z\n12 Z\n14-900 Z\n100-160 Left\n200-260 Right Up\n300 X\n' >"$work/script.txt"
"$recorder" --frames 3000 --no-render --input "$work/script.txt" --dir "$work" \
  --record "$work/play.zrp" || { echo "recording failed"; exit 1; }
"$checker" --replay "$work/play.zrp" --dir "$work" || { echo "the release build disagrees"; exit 1; }
