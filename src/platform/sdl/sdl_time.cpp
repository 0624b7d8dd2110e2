// Time. The window build counts real milliseconds from start-up and sleeps to absolute deadlines;
// a headless run has a virtual clock that only its own waits advance, so runs repeat exactly.
#include <time.h>

#include <cerrno>

#include "platform/sdl/sdl_backend.h"

namespace {

constexpr int64_t NS_PER_MS = 1000000;
constexpr int64_t NS_PER_S = 1000000000;

int64_t monotonic_ns() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * NS_PER_S + now.tv_nsec;
}

void sleep_until_ns(int64_t deadline) {
  const timespec when{static_cast<time_t>(deadline / NS_PER_S),
                      static_cast<long>(deadline % NS_PER_S)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &when, nullptr) == EINTR) {
  }
}

}  // namespace

void SdlPlatform::start_clock() {
  clock_origin_ns_ = monotonic_ns();
  virtual_ms_ = 0;
}

int SdlPlatform::GetTimeMs() {
  if (headless()) return virtual_ms_;
  return static_cast<int>((monotonic_ns() - clock_origin_ns_) / NS_PER_MS);
}

// Sleeps until the counter reads `ms` more than now: the deadline is a whole millisecond of the
// counter, so the pacing's absolute targets are met without drift. The frame's drawing is finished
// first, inside the wait, so the present that follows only shows it and every frame reaches the
// screen the same time after its deadline, however many bullets it holds.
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
