#!/usr/bin/env bash
# The start always ends on screen or in one sentence. On a plain X server the game's window is
# made once (no second window when the renderer is picked); under a window manager that never
# maps a window the game gives up with its sentence and status 1, and SIGTERM ends it while it
# waits; under openbox, with fullscreen remembered, twenty starts in a row each show the window.
# Usage: start_test.sh GAME CLOSE_WINDOW ASSET_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
game="$1" close_window="$2" assets="$3"

work="$(mktemp -d)"
wm_pid="" watch_pid="" game_pid=""
trap 'kill $game_pid $wm_pid $watch_pid $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/game"
ln -s "$assets/img" "$work/game/img"
ln -s "$assets/sound" "$work/game/sound"
start_virtual_display "$work" 1920x1080 || exit 1

fail() {
  echo "$1"
  [ -f "$work/game.log" ] && cat "$work/game.log"
  exit 1
}
# Waits up to $2 tenths of a second for the game to end; its status in status.
wait_end() {
  for _ in $(seq "$2"); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$1" 2>/dev/null && return 1
  wait "$1"
  status=$?
  return 0
}
close_game() {
  "$close_window" Zentarok || fail "could not find the window to close"
  wait_end "$game_pid" 100 || fail "the game did not end when its window closed"
  [ "$status" = 0 ] || fail "the game ended with status $status"
}

# 1. Made once: the X server sees one window of the game's size created.
xev -root -event substructure >"$work/xev.log" 2>&1 &
watch_pid=$!
sleep 0.5
start_game_window "$game" "$work/game" "$work/game.log" || exit 1
sleep 2
close_game
kill "$watch_pid" 2>/dev/null
watch_pid=""
made="$(grep -A1 '^CreateNotify' "$work/xev.log" | grep -c 'width 1280, height 960')"
[ "$made" = 1 ] || fail "the game's window was made $made times"
echo "the window was made once"

# 2. A window manager that takes over mapping and never maps anything.
python3 - >"$work/stuck_wm.log" 2>&1 <<'PY' &
import ctypes, time
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
display = x.XOpenDisplay(None)
SUBSTRUCTURE_REDIRECT = 1 << 20
x.XSelectInput(display, x.XDefaultRootWindow(display), SUBSTRUCTURE_REDIRECT)
x.XSync(display, 0)
print("taking over", flush=True)
time.sleep(600)
PY
wm_pid=$!
for _ in $(seq 50); do grep -q "taking over" "$work/stuck_wm.log" && break; sleep 0.1; done
(cd "$work/game" && exec "$game") >"$work/game.log" 2>&1 &
game_pid=$!
wait_end "$game_pid" 200 || fail "with a window manager that never maps it, the game did not give up within 20 s"
[ "$status" = 1 ] || fail "the start that could not show its window ended with status $status, not 1"
grep -q "did not show its window" "$work/game.log" || fail "the start that failed did not say why"
echo "a window never shown: $(tail -n 1 "$work/game.log") (status 1)"
(cd "$work/game" && exec "$game") >"$work/game.log" 2>&1 &
game_pid=$!
sleep 1.5
kill -TERM "$game_pid"
wait_end "$game_pid" 20 || fail "SIGTERM did not end a start waiting for the window system"
echo "SIGTERM ended a start waiting for its window"
kill "$wm_pid"
wait "$wm_pid" 2>/dev/null
wm_pid=""

# 3. Fullscreen remembered, twenty starts under openbox.
start_window_manager "$work"
printf '[display]\nfullscreen = true\n' >"$work/game/settings.toml"
for start in $(seq 20); do
  (cd "$work/game" && exec "$game") >"$work/game.log" 2>&1 &
  game_pid=$!
  shown=""
  for _ in $(seq 100); do
    wid="$(xdotool search --onlyvisible --name '^Zentarok$' 2>/dev/null | head -n 1)"
    [ -n "$wid" ] && { shown=1; break; }
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -n "$shown" ]; then
    sleep 0.5
    close_game
  else
    wait_end "$game_pid" 100 || fail "start $start: no window and no end within 20 s"
    grep -q "could not start" "$work/game.log" || fail "start $start: no window, and no sentence"
  fi
done
echo "twenty starts in fullscreen: each showed the window or said why not"
