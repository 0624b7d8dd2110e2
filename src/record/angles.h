// The game's circle constants. Angles are radians, measured from +x toward +y (down the screen).
#pragma once

constexpr double PI = 3.1415926535898;
constexpr double PI2 = 6.2831853071796;
constexpr double PI_HALF = 1.5707963267949;
constexpr double PI_QUARTER = 0.78539816339745;

// A full turn in n equal parts: the step between neighbours of an n-way ring, or the turn per
// frame of something that goes round once every n frames.
constexpr double turn_in(int n) {
  return PI2 / n;
}
