# A virtual X server for the bench scripts, checked before anything is measured on it. Sourced,
# not run.
#
# start_virtual_display FOLDER [XVFB_OPTION...]: starts Xvfb at 1920x1080 (unless the options
# name another screen) on a display number that no lock file names, waits until a client can open
# it (xdpyinfo) and exports DISPLAY; the server's process id is in virtual_display_pid. A server
# that a client cannot open (a number whose socket a stale server still holds, so that every
# subject would fail to open its window and the run would measure nothing) is stopped and another
# one started; after five tries it says so and fails.
start_virtual_display() {
  local folder="$1"
  shift
  local options=("$@")
  printf '%s\n' "${options[@]}" | grep -qx -- '-screen' || options+=(-screen 0 1920x1080x24)
  virtual_display_pid=""
  local try number
  for try in 1 2 3 4 5; do
    # A number from a range the servers of the tests and of other people rarely use: a server
    # that picks its own (-displayfd) takes :0, whose socket other servers' exits have been seen
    # to take away while it runs.
    number=$((300 + RANDOM % 600))
    while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do
      number=$((300 + RANDOM % 600))
    done
    Xvfb ":$number" "${options[@]}" -nolisten tcp >/dev/null 2>&1 &
    virtual_display_pid=$!
    if [ -n "$number" ]; then
      local waited
      for waited in $(seq 50); do
        DISPLAY=":$number" xdpyinfo >/dev/null 2>&1 && {
          export DISPLAY=":$number"
          return 0
        }
        kill -0 "$virtual_display_pid" 2>/dev/null || break
        sleep 0.1
      done
    fi
    echo "the virtual X server on display :${number:-?} cannot be opened; starting another" >&2
    kill "$virtual_display_pid" 2>/dev/null || true
    wait "$virtual_display_pid" 2>/dev/null || true
    virtual_display_pid=""
  done
  echo "no virtual X server could be started and opened (Xvfb and xdpyinfo are in scripts/setup.sh)" >&2
  return 1
}
