#!/usr/bin/env bash
# zentarok-run --window under a virtual X server: the scripted run plays in a real window and ends
# in the same game state as the same run headless; --frame-times writes one interval a line for
# every iteration. A recorded play with a pause in it is then watched in the window: it verifies as
# it plays, and the pause menu is not shown. Usage: runner_window_test.sh RUNNER ASSET_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
runner="$1" assets="$2"

work="$(mktemp -d)"
trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/dir"
ln -s "$assets/img" "$work/dir/img"
ln -s "$assets/sound" "$work/dir/sound"

start_virtual_display "$work" || exit 1

# Into play on the title and the difficulty screen, then shoot and weave.
printf '6 Z\n10 Z\n12-240 Z\n40-90 Left\n100-160 Right Up\n' >"$work/script.txt"
frames=240
common=(--frames "$frames" --input "$work/script.txt" --dir "$work/dir" --god --hash)

headless="$("$runner" "${common[@]}")" || { echo "the headless run failed"; exit 1; }
window=""
# A busy virtual server now and then refuses the first connection: the runner then ends with
# status 1 and its no-display sentence, and is started again.
for attempt in 1 2 3; do
  window="$("$runner" "${common[@]}" --window --frame-times "$work/times.txt" 2>"$work/err.txt")"
  status=$?
  [ "$status" -eq 0 ] && break
  echo "attempt $attempt: status $status: $(cat "$work/err.txt")"
  [ "$status" -eq 1 ] || exit 1
done
[ "$status" -eq 0 ] || { echo "the window run never started"; exit 1; }

if [ "$headless" != "$window" ]; then
  echo "the window run ended elsewhere: headless '$headless', window '$window'"; exit 1
fi
lines="$(wc -l <"$work/times.txt")"
if [ "$lines" -ne "$frames" ]; then
  echo "expected $frames frame intervals, found $lines"; exit 1
fi
if grep -qvE '^[0-9]+\.[0-9]{3}$' "$work/times.txt"; then
  echo "a frame interval is not a number of milliseconds:"; grep -vE '^[0-9]+\.[0-9]{3}$' "$work/times.txt" | head -3
  exit 1
fi
# The game paces itself: 240 frames at 60 a second take about four seconds, never much less.
total="$(awk '{ s += $1 } END { printf "%d", s }' "$work/times.txt")"
if [ "$total" -lt 3500 ]; then
  echo "240 frames took only $total ms: the window run is not paced"; exit 1
fi
echo "window run: $headless, $lines intervals, $total ms"

# Into play, a pause of 40 iterations, resumed, then to the end of the run.
printf '6 Z\n10 Z\n12-100 Z\n110 Escape\n150 Z\n160-300 Z Left\n' >"$work/paused.txt"
"$runner" --frames 300 --input "$work/paused.txt" --dir "$work/dir" --no-render \
  --record "$work/play.zrp" >/dev/null || { echo "recording failed"; exit 1; }
watched="$("$runner" --replay "$work/play.zrp" --window --dir "$work/dir" \
  --frame-times "$work/watched.txt")" || { echo "watching the replay failed: $watched"; exit 1; }
case "$watched" in
  *"the final hash match"*) ;;
  *) echo "the watched replay did not verify: $watched"; exit 1 ;;
esac
# The play has 288 iterations, 40 of them in the pause menu: those are not presented.
shown="$(wc -l <"$work/watched.txt")"
if [ "$shown" -ge 280 ]; then
  echo "the pause menu was shown: $shown frames presented"; exit 1
fi
echo "watched: $watched; $shown intervals"

# Studied in the window with the game's own keys: held, the study shown (its marks found), a frame
# back, five seconds back, then on twice past where it stood, the next mark, and on to the end.
# Every seek lands on the record a straight run reaches, so the replay still verifies as it ends;
# the seeks on skipped most of its frames.
printf '6 Z\n10 Z\n12-900 Z\n200-260 Left\n300-340 Right\n820 X\n' >"$work/long.txt"
"$runner" --frames 900 --input "$work/long.txt" --dir "$work/dir" --no-render --god \
  --record "$work/long.zrp" >/dev/null || { echo "recording the longer play failed"; exit 1; }
start_window_manager "$work"
start_game_window "$runner" "$work/dir" "$work/study.log" --replay "$work/long.zrp" --window \
  --dir "$work/dir" --frame-times "$work/studied.txt" || exit 1
for key in p Tab comma Left Right Right Next p; do press "$key"; done
wait "$game_pid" || { echo "the studied watch failed:"; cat "$work/study.log"; exit 1; }
grep -q "the final hash match" "$work/study.log" ||
  { echo "the studied replay did not verify:"; cat "$work/study.log"; exit 1; }
studied="$(wc -l <"$work/studied.txt")"
if [ "$studied" -ge 700 ]; then
  echo "the study's seeks did not act: $studied frames presented of 880 or so"; exit 1
fi
echo "studied: $studied intervals"
