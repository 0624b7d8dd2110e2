#include "enemy/bullet_patterns.h"

#include "shell/game.h"
#include "shell/random.h"

double rand_pm(double x) { return RandomInt(10000) * (x + x) / 10000 - x; }
