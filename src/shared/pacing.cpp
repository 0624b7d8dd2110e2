/*
 * Holds the caller to 60 frames a second by sleeping towards deadlines within a 60-frame cycle,
 * then stores the frame's length and averages all 60 as the cycle ends.
 */
#include "shared/pacing.h"

#include "platform/platform.h"

Pacing pacing;

namespace {
constexpr double FRAME_LENGTH_MS = 16.666666666666668;
constexpr int CYCLE_FRAMES = 60;
constexpr int CYCLE_LENGTH_MS = 1000;
}  // namespace

bool pacing_skip = false;

void pacing_step() {
  if (pacing_skip) return;
  int wait = 0;
  if (pacing.frame_in_cycle != 0) {
    // Counting from the cycle's start keeps rounding from adding up: from 1000, frames 1, 2 and 3
    // aim at 1016, 1033 and 1050.
    const int target =
        static_cast<int>(pacing.cycle_start_ms + pacing.frame_in_cycle * FRAME_LENGTH_MS);
    wait = target - pf->GetTimeMs();
  } else if (pacing.last_frame_ms != 0) {
    wait = pacing.cycle_start_ms + CYCLE_LENGTH_MS - pf->GetTimeMs();
  }
  if (wait > 0) pf->SleepMs(wait);

  const int now = pf->GetTimeMs();
  if (pacing.frame_in_cycle == 0) pacing.cycle_start_ms = now;
  pacing.frame_ms[pacing.frame_in_cycle] = now - pacing.last_frame_ms;
  pacing.last_frame_ms = now;
  if (pacing.frame_in_cycle == CYCLE_FRAMES - 1) {
    int sum = 0;
    for (int ms : pacing.frame_ms) sum += ms;
    pacing.average_frame_ms = sum / 60.0;
  }
  pacing.frame_in_cycle = (pacing.frame_in_cycle + 1) % CYCLE_FRAMES;
}
