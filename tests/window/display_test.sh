#!/usr/bin/env bash
# The real window on a 1920x1080 desktop with a window manager: the first window is the largest
# whole multiple of 640x480 that fits (1280x960); it comes back to the same place at every start
# and from fullscreen; F11 fills the screen with the 4:3 picture
# between black bars; size and fullscreen come back after a restart; sharp pixels show the
# picture at 2x in the middle of the screen.
# Usage: display_test.sh GAME CLOSE_WINDOW ASSET_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
game="$1" close_window="$2" assets="$3"

work="$(mktemp -d)"
wm_pid=""
trap 'kill "$game_pid" "$wm_pid" "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/game"
ln -s "$assets/img" "$work/game/img"
ln -s "$assets/sound" "$work/game/sound"
settings="$work/game/settings.toml"  # a game in its own folder keeps its preferences there

start_virtual_display "$work" 1920x1080 || exit 1
start_window_manager "$work"

# For a look at the last screenshot when something fails: ZENTAROK_DISPLAY_SHOT=file.png
fail() {
  echo "$1"
  cat "$work/game.log"
  [ -n "${ZENTAROK_DISPLAY_SHOT:-}" ] && [ -f "$work/shot.png" ] && cp "$work/shot.png" "$ZENTAROK_DISPLAY_SHOT"
  exit 1
}

# The game's window as it is now (SDL may make the window again when it picks its renderer).
size_of_window() {
  wid="$(xdotool search --onlyvisible --name '^Zentarok$' 2>/dev/null | tail -n 1)"
  xdotool getwindowgeometry "$wid" 2>/dev/null | sed -n 's/.*Geometry: //p'
}

# Where the game's window is now, as the window manager shows it.
# Waits up to 8 seconds for the window to have size $1 (a busy machine is slow to follow F11).
wait_for_size() {
  for _ in $(seq 80); do
    [ "$(size_of_window)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

place_of_window() {
  wid="$(xdotool search --onlyvisible --name '^Zentarok$' 2>/dev/null | tail -n 1)"
  xdotool getwindowgeometry "$wid" 2>/dev/null | sed -n 's/.*Position: \([0-9-]*,[0-9-]*\).*/\1/p'
}

# The largest channel value within the rectangle WxH+X+Y of the screenshot (0: all black).
brightest() {
  convert "$work/shot.png" -crop "$1" +repage -format '%[fx:int(255*maxima)]' info:
}

# Whether the picture fills exactly the rectangle WxH at (X,Y) of the 1920x1080 screen: every
# pixel outside it black, and the picture's own edges not all black. `why` says what is not so.
picture_at() {
  local x="$1" y="$2" w="$3" h="$4"
  import -window root "$work/shot.png" || { why="no screenshot"; return 1; }
  local right=$((x + w)) bottom=$((y + h))
  why=""
  if [ "$x" -gt 0 ]; then
    [ "$(brightest "${x}x1080+0+0")" = 0 ] || why="the left bar is not black"
    [ "$(brightest "$((1920 - right))x1080+${right}+0")" = 0 ] || why="the right bar is not black"
  fi
  if [ "$y" -gt 0 ]; then
    [ "$(brightest "1920x${y}+0+0")" = 0 ] || why="the top bar is not black"
    [ "$(brightest "1920x$((1080 - bottom))+0+${bottom}")" = 0 ] || why="the bottom bar is not black"
  fi
  # The picture reaches its rectangle's edges: a strip just inside each side shows something.
  [ "$(brightest "4x${h}+${x}+${y}")" != 0 ] || why="nothing at the picture's left edge"
  [ "$(brightest "4x${h}+$((right - 4))+${y}")" != 0 ] || why="nothing at its right edge"
  [ "$(brightest "${w}x4+${x}+${y}")" != 0 ] || why="nothing at its top edge"
  [ "$(brightest "${w}x4+${x}+$((bottom - 4))")" != 0 ] || why="nothing at its bottom edge"
  [ -z "$why" ]
}

# Plays on (Z starts a game from the title, and shoots in it) until the play frame, which reaches
# every edge of the picture, shows in the rectangle; a busy machine may take a while to load.
expect_picture_at() {
  local what="$5"
  for _ in $(seq 30); do
    picture_at "$1" "$2" "$3" "$4" && { echo "$what: picture ${3}x${4} at ${1},${2} between black bars"; return 0; }
    press z
  done
  fail "$what: $why"
}

close_game() {
  "$close_window" Zentarok || fail "could not find the window to close"
  for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  wait "$game_pid" || fail "the game ended with an error"
}

# First start: 1280x960, centred.
start_game_window "$game" "$work/game" "$work/game.log" || exit 1
sleep 3  # the title is up once loading is done
[ "$(size_of_window)" = "1280x960" ] || fail "the first window is $(size_of_window), not 1280x960"
echo "first window: 1280x960"

first_place="$(place_of_window)"
close_game
# The window comes back where it was left, start after start (a window manager's frame must not
# push it down by a title bar each time).
for start in 2 3 4; do
  start_game_window "$game" "$work/game" "$work/game.log" || exit 1
  sleep 1
  [ "$(place_of_window)" = "$first_place" ] ||
    fail "start $start: the window is at $(place_of_window), not at $first_place where it was left"
  close_game
done
echo "three restarts: the window came back at $first_place each time"
start_game_window "$game" "$work/game" "$work/game.log" || exit 1
sleep 3

# F11: the 4:3 picture fills the height, black bars left and right.
press F11
wait_for_size 1920x1080 || fail "F11 did not fill the screen: $(size_of_window)"
sleep 1
expect_picture_at 240 0 1440 1080 "fullscreen"
close_game
grep -q '^fullscreen = true' "$settings" || fail "fullscreen was not remembered: $(cat "$settings")"

# Restart: fullscreen comes back; F11 returns to the 1280x960 window.
start_game_window "$game" "$work/game" "$work/game.log" || exit 1
sleep 3
[ "$(size_of_window)" = "1920x1080" ] || fail "fullscreen did not come back: $(size_of_window)"
press F11
wait_for_size 1280x960 || fail "leaving fullscreen gave $(size_of_window)"
sleep 1
[ "$(place_of_window)" = "$first_place" ] ||
  fail "leaving fullscreen after a restart put the window at $(place_of_window), not $first_place"
# A window of another size and shape.
for _ in 1 2 3 4 5; do
  size_of_window >/dev/null
  xdotool windowsize "$wid" 1000 600 2>/dev/null
  sleep 1
  [ "$(size_of_window)" = "1000x600" ] && break
done
[ "$(size_of_window)" = "1000x600" ] || fail "the window could not be made 1000x600"
close_game
grep -q '^window_width = 1000' "$settings" && grep -q '^fullscreen = false' "$settings" ||
  fail "the window's size was not remembered: $(cat "$settings")"

start_game_window "$game" "$work/game" "$work/game.log" || exit 1
sleep 2
[ "$(size_of_window)" = "1000x600" ] || fail "the size did not come back: $(size_of_window)"
echo "restart: 1000x600 window came back"
close_game

# Sharp pixels in fullscreen: 2x, in the middle, bars all round.
sed -i 's/^sharp_pixels = .*/sharp_pixels = true/; s/^fullscreen = .*/fullscreen = true/' "$settings"
start_game_window "$game" "$work/game" "$work/game.log" || exit 1
sleep 3
expect_picture_at 320 60 1280 960 "sharp pixels"
close_game
echo "display test passed"
