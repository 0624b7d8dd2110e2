#!/usr/bin/env bash
# Installs the build with `cmake --install` into a folder of its own, remakes the desktop's
# databases there as the package's triggers do on a system, and asks the desktop's own tools,
# looking only there, what a replay is and what opens it: a replay recorded by the installed
# runner is the game's file type by its name and, renamed, by its first bytes; the game's desktop
# entry opens that type with the file; the type has its icon at every size of the theme.
# Usage: mime_type_test.sh BUILD_DIR
set -euo pipefail
build="$1"
for tool in xdg-mime gio update-mime-database update-desktop-database; do
  command -v "$tool" >/dev/null || { echo "$tool is needed for this test"; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
type=application/x-zentarok-replay

cmake --install "$build" --prefix "$work/usr" >/dev/null
share="$work/usr/share"
# Only the test's install and empty folders of the user's own. xdg-mime asks GIO on this desktop,
# which reads the shared MIME database; on an unnamed one it asks file(1), which does not.
mkdir -p "$work/data" "$work/config" "$work/etc" "$work/run"
export XDG_DATA_DIRS="$share" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
  XDG_CONFIG_DIRS="$work/etc" XDG_CURRENT_DESKTOP=GNOME
update-mime-database "$share/mime"
update-desktop-database "$share/applications"

# A few seconds of play from the title, saved as a replay by the installed runner.
printf '12 Z\n20 Z\n30-299 Z Left\n' >"$work/script.txt"
"$work/usr/games/zentarok-run" --frames 300 --input "$work/script.txt" --no-render \
  --record "$work/play.zrp" --dir "$work/run" >/dev/null
cp "$work/play.zrp" "$work/a-replay-without-its-ending"
echo "a replay? no" >"$work/notes.txt"

failed=0
expect() {  # WHAT EXPECTED ACTUAL
  [ "$2" = "$3" ] || { echo "$1: expected '$2', got '$3'"; failed=1; }
}
expect "a .zrp replay" "$type" "$(xdg-mime query filetype "$work/play.zrp")"
expect "a replay by its bytes" "$type" "$(xdg-mime query filetype "$work/a-replay-without-its-ending")"
expect "a text file" text/plain "$(xdg-mime query filetype "$work/notes.txt")"
expect "what opens a replay" org.zentarok.Zentarok.desktop "$(xdg-mime query default "$type")"
expect "how it is started" "Exec=zentarok %f" \
  "$(grep '^Exec=' "$share/applications/org.zentarok.Zentarok.desktop")"
expect "the type's icon" "$type:application-x-zentarok-replay" "$(grep "^$type:" "$share/mime/icons")"
for size in 16 32 64; do
  icon="$share/icons/hicolor/${size}x$size/mimetypes/application-x-zentarok-replay.png"
  [ -f "$icon" ] || { echo "no icon at $icon"; failed=1; }
done
exit "$failed"
