// Time. The window build counts real milliseconds from start-up and sleeps to absolute deadlines;
// a headless run has a virtual clock that only its own waits advance, so runs repeat exactly.
#include "platform/monotonic_clock.h"
#include "platform/sdl/sdl_backend.h"

void SdlPlatform::start_clock() {
  clock_origin_ns_ = monotonic_ns();
  virtual_ms_ = 0;
}

int SdlPlatform::GetTimeMs() {
  if (headless()) return virtual_ms_;
  return static_cast<int>((monotonic_ns() - clock_origin_ns_) / NS_PER_MS);
}

// Sleeps until the counter reads `ms` more than now: the deadline is a whole millisecond of the
// counter, so the pacing's absolute targets are met without drift. Drawing still queued is carried
// out first, inside the wait, so none of it lands after the deadline.
void SdlPlatform::SleepMs(int ms) {
  if (ms <= 0) return;
  if (headless()) {
    virtual_ms_ += ms;
    return;
  }
  const int64_t target_ms = GetTimeMs() + static_cast<int64_t>(ms);
  finish_drawing();
  sleep_until_ns(clock_origin_ns_ + target_ms * NS_PER_MS);
}

int SdlPlatform::WaitMs(int ms) {
  SleepMs(ms);
  return 0;
}
