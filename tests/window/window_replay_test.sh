#!/usr/bin/env bash
# The real game in a window under a virtual X server records a play: into play with key presses,
# a pause and a resume, then the window is closed mid-play. The play must be saved in the data
# folder's replays/ and verify in the headless runner; watched with the runner in a window that is
# closed part way, it is said to be not verified, and nothing of the player's changes.
# Usage: window_replay_test.sh GAME RUNNER CLOSE_WINDOW ASSET_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
game="$1" runner="$2" close_window="$3" assets="$4"

work="$(mktemp -d)"
trap 'kill "$game_pid" "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/game" "$work/data"
ln -s "$assets/img" "$work/game/img"
ln -s "$assets/sound" "$work/game/sound"

start_virtual_display "$work" || exit 1

start_game_window "$game" "$work/game" "$work/game.log" || exit 1

sleep 3  # the title is up once loading is done
press z; press z  # start, normal
xdotool keydown z; xdotool keydown Left; sleep 1; xdotool keyup Left; sleep 1; xdotool keyup z
press space; press Down; press Up; press z  # pause, move the cursor, resume
xdotool keydown z; sleep 1; xdotool keyup z
"$close_window" Zentarok || { echo "could not find the window to close"; exit 1; }
for _ in $(seq 100); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
wait "$game_pid"
status=$?
[ "$status" -eq 0 ] || { echo "the game ended with status $status"; cat "$work/game.log"; exit 1; }

replays=("$work/data/zentarok/replays/"*.zrp)
if [ "${#replays[@]}" -ne 1 ] || [ ! -f "${replays[0]}" ]; then
  echo "expected one replay, found: ${replays[*]}"; exit 1
fi
"$runner" --replay "${replays[0]}" --dir "$work/game" || { echo "the replay did not verify"; exit 1; }

# Watching it in a window and closing the window part way is the watcher's choice: exit 0, and the
# sentence says it was not verified.
before="$(find "$work/data" -type f -exec md5sum {} + | sort)"
"$runner" --window --replay "${replays[0]}" --dir "$work/game" >"$work/watch.log" 2>&1 &
watch_pid=$!
wait_for_window "$watch_pid" || { echo "the watching window never appeared"; cat "$work/watch.log"; exit 1; }
sleep 2
"$close_window" Zentarok || { echo "could not find the watching window to close"; exit 1; }
wait "$watch_pid"
status=$?
[ "$status" -eq 0 ] || { echo "closing the watching window ended with status $status"; cat "$work/watch.log"; exit 1; }
grep -q "the window was closed, so it is not verified" "$work/watch.log" ||
  { echo "closing the watching window did not say the replay is not verified:"; cat "$work/watch.log"; exit 1; }
[ "$before" = "$(find "$work/data" -type f -exec md5sum {} + | sort)" ] ||
  { echo "watching the replay changed the player's files"; exit 1; }
