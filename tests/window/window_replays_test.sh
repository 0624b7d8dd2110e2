#!/usr/bin/env bash
# The real game in a window under a virtual X server: a play back to the title (saved as a
# replay, counted in the records), then title -> Replays -> watch the newest at 4x -> pause ->
# Back to list -> title; then the title left alone until its demo starts, a key, and the title
# again. Watching and the demo write nothing of the player's: F12 saves a screenshot on the title
# and none while a replay or the demo plays; the demo's picture is not the title's.
# Usage: window_replays_test.sh GAME RUNNER CLOSE_WINDOW ASSET_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
game="$1" runner="$2" close_window="$3" assets="$4"

work="$(mktemp -d)"
trap 'kill "$game_pid" "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/game" "$work/data"
for sub in img sound demo; do ln -s "$assets/$sub" "$work/game/$sub"; done

start_virtual_display "$work" || exit 1
data="$work/data/zentarok"
shot() {  # F12, then waits for the screenshot count to reach $1
  press F12
  for _ in $(seq 50); do
    [ "$(ls "$data/screenshots" 2>/dev/null | wc -l)" -ge "$1" ] && return 0
    sleep 0.1
  done
  echo "screenshot $1 was not saved"; exit 1
}

start_game_window "$game" "$work/game" "$work/game.log" || exit 1
sleep 3
press z; press z  # start, normal
xdotool keydown z; sleep 6; xdotool keyup z  # longer than a second at 4x
press Escape; press Down; press Down; press z; press Up; press z  # pause, title, yes
press x  # the results: on to the title
sleep 1
replays=("$data/replays/"*.zrp)
[ "${#replays[@]}" -eq 1 ] && [ -f "${replays[0]}" ] || { echo "expected one replay: ${replays[*]}"; exit 1; }
[ "$(stat -c %s "$data/records.dat" 2>/dev/null)" = 396 ] || { echo "no records after the play"; exit 1; }
records_before="$(md5sum <"$data/records.dat")"

press Down; press Down; press Down; press Down; press z  # Replays
press z                                                  # watch the newest
xdotool keydown x; sleep 1; xdotool keyup x              # 4x for a second
press Escape; press F12; sleep 1                         # paused: no screenshot
press Down; press Down; press z                          # Back to list
press x                                                  # back to the title
shot 1
import -window root "$work/title.png"
# Left alone, the title starts its demo after 30 s of frames (longer on a busy machine): wait
# until the screen is no longer the title's.
demo_shown=0
for _ in $(seq 90); do
  sleep 1
  import -window root "$work/demo.png"
  pixels="$(compare -metric AE -fuzz 10% "$work/title.png" "$work/demo.png" null: 2>&1)"
  awk -v p="$pixels" 'BEGIN { exit !(p + 0 > 100000) }' && { demo_shown=1; break; }
done
[ "$demo_shown" = 1 ] || { echo "the demo did not start"; exit 1; }
press F12; sleep 1                                       # no screenshot during the demo
press Left; sleep 1                                      # any key: the title again
kill -0 "$game_pid" 2>/dev/null || { echo "the game ended"; cat "$work/game.log"; exit 1; }

"$close_window" Zentarok || { echo "could not find the window to close"; exit 1; }
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
wait "$game_pid"
status=$?
[ "$status" -eq 0 ] || { echo "the game ended with status $status"; cat "$work/game.log"; exit 1; }

after=("$data/replays/"*.zrp)
[ "${#after[@]}" -eq 1 ] || { echo "watching or the demo saved a replay: ${after[*]}"; exit 1; }
[ "$(md5sum <"$data/records.dat")" = "$records_before" ] || { echo "watching changed the records"; exit 1; }
shots=("$data/screenshots/"*.png)
[ "${#shots[@]}" -eq 1 ] || { echo "expected the title's screenshot alone: ${shots[*]}"; exit 1; }
"$runner" --replay "${after[0]}" --dir "$work/game" || { echo "the replay did not verify"; exit 1; }
[ -s "$work/game.log" ] && { echo "the game said:"; cat "$work/game.log"; }
exit 0
