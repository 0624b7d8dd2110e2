#!/usr/bin/env bash
# A shared replay doctored to walk on past its play's end (back to the title, then Replays and
# delete, twice) and to claim the window was closed: watched from the Replays screen of the real
# game, it stops where the play ended, and every file of the player's stays byte for byte as it
# was: settings, configuration, records, every replay (itself included) and no screenshot, even
# with F12 pressed while it plays.
# Usage: window_doctored_replay_test.sh GAME DOCTOR CLOSE_WINDOW ASSET_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
game="$1" doctor="$2" close_window="$3" assets="$4"

work="$(mktemp -d)"
trap 'kill "$game_pid" "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/game" "$work/data"
for sub in img sound demo; do ln -s "$assets/$sub" "$work/game/$sub"; done

start_virtual_display "$work" || exit 1
data="$work/data/zentarok"
close_game() {
  "$close_window" Zentarok || { echo "could not find the window to close"; exit 1; }
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  wait "$game_pid"
  local status=$?
  [ "$status" -eq 0 ] || { echo "the game ended with status $status"; cat "$work/game.log"; exit 1; }
}
# Every file of the player's, with its bytes' sum.
player_files() {
  (cd "$work" && find data config -type f -print0 2>/dev/null | sort -z | xargs -0 md5sum)
}

# An honest play back to the title, saved as the player's replay.
start_game_window "$game" "$work/game" "$work/game.log" || exit 1
sleep 3
press z; press z  # start, normal
xdotool keydown z; sleep 2; xdotool keyup z
press Escape; press Down; press Down; press z; press Up; press z  # pause, title, yes
sleep 1
close_game
replays=("$data/replays/"*.zrp)
[ "${#replays[@]}" -eq 1 ] && [ -f "${replays[0]}" ] || { echo "expected one replay: ${replays[*]}"; exit 1; }
# The doctored copy is the newest, so the list's first row.
"$doctor" "${replays[0]}" "$data/replays/29991231-235959.zrp" || exit 1
before="$(player_files)"

start_game_window "$game" "$work/game" "$work/game.log" || exit 1
sleep 3
press Down; press Down; press Down; press Down; press z  # Replays
press z                                                  # watch the doctored one
press F12; press F12                                     # while the play plays: no screenshot
sleep 12                                                 # the rest of it, its last screen, the list
kill -0 "$game_pid" 2>/dev/null || { echo "the game ended"; cat "$work/game.log"; exit 1; }
close_game
after="$(player_files)"
if [ "$before" != "$after" ]; then
  echo "watching the doctored replay changed the player's files:"
  diff <(echo "$before") <(echo "$after")
  exit 1
fi
grep -q "does not play as recorded: the play ended (back to the title)" "$work/game.log" ||
  { echo "the game did not say where the replay left its play:"; cat "$work/game.log"; exit 1; }
exit 0
