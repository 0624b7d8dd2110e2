#include "shared/random.h"

#include "record/game.h"

void seed_random(uint64_t seed) {
  // Never let the generator sit at its fixed point zero.
  g.rng_state = seed ^ 0x9E3779B97F4A7C15ull;
  if (g.rng_state == 0) g.rng_state = 1;
}

namespace {
constexpr int RANDOM_STEPS = 10000;
}  // namespace

int random_int_from(uint64_t& state, int max) {
  if (max <= 0) return 0;
  // xorshift64*: small, fast and the same on every machine.
  uint64_t x = state;
  x ^= x >> 12;
  x ^= x << 25;
  x ^= x >> 27;
  state = x;
  const uint64_t r = x * 0x2545F4914F6CDD1Dull;
  return static_cast<int>((r >> 33) % (static_cast<uint64_t>(max) + 1));
}

int RandomInt(int max) {
  return random_int_from(g.rng_state, max);
}

double rand_pm(double x) {
  return RandomInt(RANDOM_STEPS) * (x + x) / RANDOM_STEPS - x;
}
