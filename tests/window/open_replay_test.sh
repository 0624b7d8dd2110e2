#!/usr/bin/env bash
# `zentarok FILE`, as a file manager opens a replay. A file the viewer would refuse ends the game
# before any window with status 1 and one sentence naming the file. A good one plays in the
# replay viewer under a virtual X server as soon as the title is up (the picture is not the
# title's), its pause menu's Back to list shows the replay list as the title's Replays item does,
# and closing the window while it plays writes nothing of the player's.
# Usage: open_replay_test.sh GAME RUNNER CLOSE_WINDOW ASSET_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
game="$1" runner="$2" close_window="$3" assets="$4"

work="$(mktemp -d)"
game_pid="" xvfb_pid=""
trap 'kill $game_pid $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/game" "$work/rec" "$work/data" "$work/config"
for sub in img sound; do
  ln -s "$assets/$sub" "$work/game/$sub"
  ln -s "$assets/$sub" "$work/rec/$sub"
done
# What the player keeps: the game's folder, the data and config folders.
player_files() { (cd "$work" && find game data config -newer "$work/mark" ! -type d | sort); }

# Half a minute of play from the title, recorded by the runner: still playing when it is looked at.
printf '12 Z\n20 Z\n30-1799 Z Left\n' >"$work/script.txt"
"$runner" --frames 1800 --input "$work/script.txt" --no-render --record "$work/play.zrp" \
  --dir "$work/rec" >/dev/null || { echo "the runner could not record a replay"; exit 1; }

size="$(stat -c %s "$work/play.zrp")"
echo "not a replay" >"$work/notes.zrp"
head -c $((size / 2)) "$work/play.zrp" >"$work/cut.zrp"
cp "$work/play.zrp" "$work/flipped.zrp"
printf '\x55' | dd of="$work/flipped.zrp" bs=1 seek=$((size / 2)) conv=notrunc status=none
mkdir "$work/folder.zrp"
failed=0
touch "$work/mark"
for file in notes.zrp cut.zrp flipped.zrp missing.zrp folder.zrp; do
  (cd "$work/game" && XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
    env -u DISPLAY -u WAYLAND_DISPLAY "$game" "$work/$file") >"$work/out" 2>"$work/err"
  status=$?
  lines="$(wc -l <"$work/err")"
  if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || [ -s "$work/out" ] \
      || ! grep -q "^Zentarok: cannot play $work/$file: .*\.$" "$work/err"; then
    echo "$file: status $status, $lines lines:"; cat "$work/out" "$work/err"; failed=1
  else
    cat "$work/err"
  fi
done
[ -z "$(player_files)" ] || { echo "refusing a replay wrote:"; player_files; failed=1; }
[ "$failed" -eq 0 ] || exit 1

start_virtual_display "$work" || exit 1
# The game's window, in its folder, with the replay as its file when one is given; a picture of
# it after the title is up.
open_game() {  # LOG [REPLAY]
  start_game_window "$game" "$work/game" "$work/$1.log" "${@:2}" || exit 1
  sleep 3
}
picture() { timeout 30 import -window root "$work/$1.png"; }
close_game() {  # WHAT
  "$close_window" Zentarok || { echo "$1: could not find the window to close"; exit 1; }
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  wait "$game_pid"
  local status=$?
  [ "$status" -eq 0 ] || { echo "$1: the game ended with status $status"; cat "$work/$1.log"; exit 1; }
}
differing() { compare -metric AE -fuzz 2% "$work/$1.png" "$work/$2.png" null: 2>&1; }

# The replay plays, and the window closed mid-play leaves everything as it was.
touch "$work/mark"
open_game watched "$work/play.zrp"
picture watched
close_game watched
[ -z "$(player_files)" ] || { echo "watching an opened replay wrote:"; player_files; exit 1; }
grep "cannot play" "$work/watched.log" && exit 1

# Its pause menu's Back to list shows the replay list, as the title's Replays item does.
open_game left "$work/play.zrp"
press Escape; press Down; press Down; press z
sleep 1
picture list-after-watching
close_game left
open_game title
picture title
press Down; press Down; press Down; press Down; press z
sleep 1
picture list-from-title
close_game title

# For a look at the pictures: ZENTAROK_OPEN_SHOTS=folder
[ -n "${ZENTAROK_OPEN_SHOTS:-}" ] && cp "$work"/*.png "$ZENTAROK_OPEN_SHOTS"
[ "$(differing watched title)" -gt 10000 ] || { echo "the opened replay showed the title"; exit 1; }
[ "$(differing watched list-from-title)" -gt 10000 ] || { echo "the opened replay showed the list"; exit 1; }
[ "$(differing list-after-watching list-from-title)" -lt 100 ] \
  || { echo "leaving the opened replay did not show the replay list"; exit 1; }
exit 0
