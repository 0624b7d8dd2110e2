// The machine's monotonic clock in nanoseconds, and a sleep to an absolute moment of it: waits
// aimed at deadlines, not lengths, so a late wake-up never shifts the deadlines after it.
#pragma once

#include <time.h>

#include <cerrno>
#include <cstdint>

constexpr int64_t NS_PER_MS = 1000000;
constexpr int64_t NS_PER_S = 1000000000;

inline int64_t monotonic_ns() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * NS_PER_S + now.tv_nsec;
}

inline void sleep_until_ns(int64_t deadline) {
  const timespec when{static_cast<time_t>(deadline / NS_PER_S),
                      static_cast<long>(deadline % NS_PER_S)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &when, nullptr) == EINTR) {
  }
}
