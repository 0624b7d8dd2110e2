// The game's one random generator; its state lives in Game so a run replays from its seed.
#pragma once

#include <cstdint>

void seed_random(uint64_t seed);
// An integer from 0 to max inclusive.
int RandomInt(int max);
// The same step on a generator state of the caller's own (the soak's random player rolls its
// dice with it, apart from the game's numbers).
int random_int_from(uint64_t& state, int max);
// A random double from -x to x in steps of x / 5000.
double rand_pm(double x);
