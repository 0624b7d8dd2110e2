#!/usr/bin/env bash
# Drives the real game window under a virtual X server: reaches one scene with key presses, then
# closes the window as a window manager would, or sends SIGTERM as a session ending does. The
# game must end through its normal shut-down with status 0, having saved the window's settings.
# Usage: shutdown_test.sh GAME CLOSE_WINDOW ASSET_DIR SCENE [close|term]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
game="$1" close_window="$2" assets="$3" scene="$4" how="${5:-close}"

work="$(mktemp -d)"
trap 'kill "$game_pid" "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
ln -s "$assets/img" "$work/img"
ln -s "$assets/sound" "$work/sound"

start_virtual_display "$work" || exit 1
start_game_window "$game" "$work" "$work/game.log" || exit 1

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
  keyboard) press Down; press z; press Down; press Down; press z ;;
  display) press Down; press z; press Down; press Down; press Down; press z ;;
  practice) press Down; press Down; press Down; press z ;;
  practice_play) press Down; press Down; press Down; press z; press z; press z; press z; sleep 1 ;;
  replays) press Down; press Down; press Down; press Down; press z ;;
  records) press Down; press Down; press Down; press Down; press Down; press z ;;
  *) echo "unknown scene $scene"; exit 2 ;;
esac
sleep 0.5

if ! kill -0 "$game_pid" 2>/dev/null; then
  echo "the game ended before the window was closed"; cat "$work/game.log"; exit 1
fi
# For a look at what was on screen when it closed: ZENTAROK_SHUTDOWN_SHOT=file.png
[ -n "${ZENTAROK_SHUTDOWN_SHOT:-}" ] && import -window root "$ZENTAROK_SHUTDOWN_SHOT"
case "$how" in
  close) "$close_window" Zentarok || { echo "could not find the window to close"; exit 1; } ;;
  term) kill -TERM "$game_pid" ;;
  *) echo "unknown way to close $how"; exit 2 ;;
esac

for _ in $(seq 100); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$game_pid" 2>/dev/null; then
  echo "the game did not end within 10 s of being closed ($how)"; exit 1
fi
wait "$game_pid"
status=$?
if [ "$status" -ne 0 ]; then
  echo "the game ended with status $status in scene $scene ($how)"; cat "$work/game.log"; exit 1
fi
# The shut-down saves the window's size and place; the game plays from its working folder here,
# so its settings are kept there.
if ! grep -q '^\[display\]' "$work/settings.toml" 2>/dev/null; then
  echo "closed in scene $scene ($how), the settings were not saved"; cat "$work/game.log"; exit 1
fi
echo "closed in scene $scene ($how): status 0, settings saved"
