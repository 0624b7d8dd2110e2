# Sourced by the window tests. start_virtual_display WORK_DIR [WxH] starts a virtual X server of
# the test's own (800x600 unless a size is given; its pid in xvfb_pid, for the test's exit trap),
# points SDL at it with no sound device, keeps the player's files in WORK_DIR/data and
# WORK_DIR/config, and waits until the server answers. The X and D-Bus client libraries keep
# allocations until exit; the sanitizer build would report them as leaks and turn the exit status
# into 1, so leak checks are off (leaks of our own code are checked by the suite).
start_virtual_display() {
  local work="$1" size="${2:-800x600}"
  if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "Xvfb and xdotool are needed for this test"
    return 1
  fi
  # The server picks a free display number and writes it to the file.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n 1 "$work/display")" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  # The game's settings, replays and records go to the test's own folder, never to the home of
  # whoever runs the tests.
  export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
  for _ in $(seq 200); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "the virtual X server did not start"
  return 1
}

# start_window_manager WORK_DIR starts openbox on the virtual display (its pid in wm_pid, for the
# test's exit trap) and waits until it has taken the screen over.
start_window_manager() {
  openbox >"$1/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
}

# wait_for_window PID waits up to 10 s, while PID runs, for a window named Zentarok: its id in wid
# (empty if none came).
wait_for_window() {
  local pid="$1"
  wid=""
  for _ in $(seq 100); do
    wid="$(xdotool search --name '^Zentarok$' 2>/dev/null | head -n 1)"
    [ -n "$wid" ] && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# start_game_window GAME FOLDER LOG [ARG...] starts the game in FOLDER (with the arguments given)
# and waits for its window: its id in wid, the game's pid in game_pid. A busy virtual server now and then refuses the first
# connection; the game then ends at once with its no-display sentence, and is started again.
start_game_window() {
  local game="$1" folder="$2" log="$3"
  wid=""
  for attempt in 1 2 3; do
    (cd "$folder" && exec "$game" "${@:4}") >"$log" 2>&1 &
    game_pid=$!
    wait_for_window "$game_pid" && break
    echo "attempt $attempt: the game window did not appear:"
    cat "$log"
    kill "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
  done
  [ -n "$wid" ] || { echo "the game window never appeared"; return 1; }
  xdotool windowfocus "$wid" 2>/dev/null
  return 0
}

# Holds a key for a few frames so the game sees it down on at least one frame.
press() {
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
  sleep 0.25
}
