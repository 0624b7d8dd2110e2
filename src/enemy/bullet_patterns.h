// Bullet patterns and their random helper.
#pragma once

// A random double from -x to x in steps of x / 5000.
double rand_pm(double x);
