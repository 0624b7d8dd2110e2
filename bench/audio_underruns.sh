#!/usr/bin/env bash
# Does the mixer keep up with a whole-stage run in a real window? The golden whole-stage script is
# played by zentarok-run --window under a virtual X server, with SDL's disk audio driver writing
# the mixed sound to /dev/null, and strace time-stamps the audio thread's sleep after each buffer.
# The driver sleeps a fixed time per buffer, so each gap between two sleeps is that sleep plus the
# mixing, the hand-over and the wait for a core. A device that holds two buffers (SDL's usual choice) runs
# dry when that extra time reaches one buffer's period.
# Usage: bench/audio_underruns.sh BUILD_DIR GOLDEN_DIR [FRAMES]
#   GOLDEN_DIR holds golden.txt (the script) and dir/ (the working folder with img/ and sound/).
#   The buffer size is read from sdl_sound.cpp; BUFFER_FRAMES=N names it for a binary built with
#   another.
set -euo pipefail
build="$1" golden="$2" frames="${3:-18000}"
buffer="${BUFFER_FRAMES:-}"
[ -n "$buffer" ] || buffer="$(sed -n 's/^constexpr int DEVICE_CHUNK_FRAMES = \([0-9]*\);/\1/p' \
  "$(dirname "$0")/../src/platform/sdl/sdl_sound.cpp")"
rate=44100
period_us=$((buffer * 1000000 / rate))
sleep_ms=$((period_us / 1000))  # the driver's sleep, in whole ms
log="$(mktemp)"
trap 'rm -f "$log"' EXIT

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null SDL_DISKAUDIODELAY="$sleep_ms" \
  xvfb-run -a -s "-screen 0 1024x768x24" \
  strace -f -tt --seccomp-bpf -e trace=clock_nanosleep,nanosleep -e signal=none -o "$log" \
  "$build/zentarok-run" --window --frames "$frames" --god --input "$golden/golden.txt" \
  --dir "$golden/dir" >/dev/null 2>&1

# The audio thread's sleeps: the one thread sleeping the driver's time most often.
pattern="tv_sec=0, tv_nsec=${sleep_ms}000000}"
tid="$(grep -F "$pattern" "$log" | awk '{print $1}' | sort | uniq -c | sort -rn | awk 'NR==1{print $2}')"
grep -F "$pattern" "$log" | awk -v tid="$tid" '$1 == tid { split($2, t, ":")
    now = (t[1] * 3600 + t[2] * 60 + t[3]) * 1e6
    if (n++ > 0) printf "%.0f\n", now - last - '"$((sleep_ms * 1000))"'
    last = now }' | sort -n | awk -v period_us="$period_us" -v buffer="$buffer" '
  { e[NR] = $1; if ($1 >= period_us) dry++ }
  END {
    printf "buffer %d frames (%.1f ms): %d gaps between the audio thread'"'"'s sleeps\n", buffer,
      period_us / 1000, NR
    printf "time beyond the driver sleep: median %.2f ms, 99th %.2f ms, 99.9th %.2f ms, worst %.2f ms\n",
      e[int(NR * 0.5) + 1] / 1000, e[int(NR * 0.99) + 1] / 1000, e[int(NR * 0.999) + 1] / 1000,
      e[NR] / 1000
    printf "gaps a period or more beyond it (a two-buffer device runs dry): %d\n", dry + 0 }'
