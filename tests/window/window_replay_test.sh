#!/usr/bin/env bash
# The real game in a window under a virtual X server records a play: into play with key presses,
# a pause and a resume, then the window is closed mid-play. The play must be saved in the data
# folder's replays/ and verify in the headless runner.
# Usage: window_replay_test.sh GAME RUNNER CLOSE_WINDOW ASSET_DIR
set -uo pipefail
game="$1" runner="$2" close_window="$3" assets="$4"

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "Xvfb and xdotool are needed for this test"
  exit 1
fi

work="$(mktemp -d)"
trap 'kill "$game_pid" "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/game" "$work/data"
ln -s "$assets/img" "$work/game/img"
ln -s "$assets/sound" "$work/game/sound"

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
export XDG_DATA_HOME="$work/data"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
ready=""
for _ in $(seq 200); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && { ready=1; break; }
  sleep 0.1
done
[ -n "$ready" ] || { echo "the virtual X server did not start"; exit 1; }

wid=""
for attempt in 1 2 3; do
  (cd "$work/game" && exec "$game") >"$work/game.log" 2>&1 &
  game_pid=$!
  for _ in $(seq 100); do
    wid="$(xdotool search --name '^Zentarok$' 2>/dev/null | head -n 1)"
    [ -n "$wid" ] && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$wid" ] && break
  echo "attempt $attempt: the game window did not appear:"; cat "$work/game.log"
  kill "$game_pid" 2>/dev/null; wait "$game_pid" 2>/dev/null
done
[ -n "$wid" ] || { echo "the game window never appeared"; exit 1; }
xdotool windowfocus "$wid" 2>/dev/null

press() {
  xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; sleep 0.25
}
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
