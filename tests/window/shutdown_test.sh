#!/usr/bin/env bash
# Drives the real game window under a virtual X server: reaches one scene with key presses, then
# closes the window as a window manager would. The game must end through its normal shut-down
# with status 0. Usage: shutdown_test.sh GAME CLOSE_WINDOW ASSET_DIR SCENE
set -uo pipefail
game="$1" close_window="$2" assets="$3" scene="$4"

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "Xvfb and xdotool are needed for this test"
  exit 1
fi

work="$(mktemp -d)"
trap 'kill "$game_pid" "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
ln -s "$assets/img" "$work/img"
ln -s "$assets/sound" "$work/sound"

# The server picks a free display number and writes it to the file.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(head -n 1 "$work/display")"
export DISPLAY="$display" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
# The X and D-Bus client libraries keep allocations until exit; the sanitizer build would report
# them as leaks and turn the exit status into 1. Leaks of our own code are checked by the suite.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
ready=""
for _ in $(seq 200); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && { ready=1; break; }
  sleep 0.1
done
[ -n "$ready" ] || { echo "the virtual X server did not start"; exit 1; }

# Starts the game and waits for its window. A busy virtual server now and then refuses the first
# connection; the game then ends at once with its no-display sentence, and is started again.
wid=""
for attempt in 1 2 3; do
  (cd "$work" && exec "$game") >"$work/game.log" 2>&1 &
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
if [ -z "$wid" ]; then
  echo "the game window never appeared"; exit 1
fi
xdotool windowfocus "$wid" 2>/dev/null

# Holds a key for a few frames so the game sees it down on at least one frame.
press() {
  xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; sleep 0.25
}

[ "$scene" != "loading" ] && sleep 3  # the title is up once loading is done
case "$scene" in
  loading|title) ;;
  difficulty) press z ;;
  play) press z; press z; sleep 1 ;;
  pause) press z; press z; sleep 1; press space ;;
  options) press Down; press z ;;
  volume) press Down; press z; press z ;;
  buttons) press Down; press z; press Down; press z ;;
  pages) press Down; press Down; press z ;;
  *) echo "unknown scene $scene"; exit 2 ;;
esac
sleep 0.5

if ! kill -0 "$game_pid" 2>/dev/null; then
  echo "the game ended before the window was closed"; cat "$work/game.log"; exit 1
fi
# For a look at what was on screen when it closed: ZENTAROK_SHUTDOWN_SHOT=file.png
[ -n "${ZENTAROK_SHUTDOWN_SHOT:-}" ] && import -window root "$ZENTAROK_SHUTDOWN_SHOT"
"$close_window" Zentarok || { echo "could not find the window to close"; exit 1; }

for _ in $(seq 100); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$game_pid" 2>/dev/null; then
  echo "the game did not end within 10 s of the window closing"; exit 1
fi
wait "$game_pid"
status=$?
if [ "$status" -ne 0 ]; then
  echo "the game ended with status $status in scene $scene"; cat "$work/game.log"; exit 1
fi
echo "closed in scene $scene: status 0"
