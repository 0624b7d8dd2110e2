// The stage's enemies as the player meets them, for the schedule tests: what each wave's
// enemies are created with, and every creation in order with its frame and slot.
#pragma once

#include <vector>

namespace stage {

// What every enemy of one kind of wave is created with; two values where the difficulty
// matters (normal, hard).
struct Wave {
  int pattern, image, bullet_pattern, bullet_kind;
  int color[2];
  int wait;
  int hp[2];
  int item;
};

inline constexpr Wave kMidDrop{0, 0, 1, 1, {0, 1}, 10, {150, 350}, 0};
inline constexpr Wave kRingDrop{0, 0, 4, 1, {1, 2}, 120, {300, 500}, 0};
inline constexpr Wave kRingDropBig{0, 1, 4, 1, {1, 2}, 120, {500, 700}, 0};
inline constexpr Wave kCrossRight{11, 0, 11, 3, {0, 1}, 120, {300, 500}, 0};
inline constexpr Wave kCrossLeft{12, 2, 11, 3, {0, 1}, 120, {300, 500}, 0};
inline constexpr Wave kSpeedupDrop{0, 0, 3, 0, {1, 2}, 120, {550, 750}, 0};
inline constexpr Wave kDiveRight{6, 0, 11, 3, {0, 1}, 120, {300, 500}, 0};
inline constexpr Wave kDiveLeft{5, 0, 11, 3, {0, 1}, 120, {300, 500}, 0};
inline constexpr Wave kWeaveDrop{0, 2, 12, 3, {1, 2}, 500, {200, 400}, 0};
inline constexpr Wave kWeaveCrossRight{11, 2, 12, 3, {1, 2}, 500, {200, 400}, 0};
inline constexpr Wave kWeaveCrossLeft{12, 2, 12, 3, {1, 2}, 500, {200, 400}, 0};
inline constexpr Wave kRedRingDrop{0, 1, 4, 1, {3, 3}, 120, {500, 700}, 0};
inline constexpr Wave kLarge{0, 2, 13, 1, {1, 2}, 1000, {7000, 7200}, 1};
inline constexpr Wave kWeaveDropSmall{0, 1, 12, 2, {0, 1}, 200, {400, 600}, 0};

struct Creation {
  int frame;
  int slot;
  double x, y;
  const Wave* wave;
};

// Every enemy of the stage in creation order. The slots follow from when the earlier enemies
// leave the field (no enemy is shot down here) and from the boss clearing the field at 2300.
inline const std::vector<Creation> kStage = {
    {100, 0, 364, 80, &kMidDrop},          {100, 1, 52, 80, &kMidDrop},
    {110, 2, 364, 130, &kMidDrop},         {110, 3, 52, 130, &kMidDrop},
    {120, 4, 364, 180, &kMidDrop},         {120, 5, 52, 180, &kMidDrop},
    {130, 6, 364, 230, &kMidDrop},         {130, 7, 52, 230, &kMidDrop},
    {140, 8, 364, 280, &kMidDrop},         {140, 9, 52, 280, &kMidDrop},
    {400, 0, 82, 0, &kRingDrop},           {400, 1, 334, 0, &kRingDrop},
    {500, 2, 22, 100, &kCrossRight},       {500, 3, 394, 100, &kCrossLeft},
    {560, 4, 22, 100, &kCrossRight},       {560, 5, 394, 100, &kCrossLeft},
    {620, 0, 22, 100, &kCrossRight},       {620, 1, 394, 100, &kCrossLeft},
    {680, 6, 192, 0, &kRingDropBig},       {680, 7, 22, 100, &kCrossRight},
    {680, 8, 394, 100, &kCrossLeft},       {740, 2, 22, 100, &kCrossRight},
    {740, 3, 394, 100, &kCrossLeft},       {800, 4, 22, 100, &kCrossRight},
    {800, 5, 394, 100, &kCrossLeft},       {1000, 0, 82, 0, &kSpeedupDrop},
    {1000, 1, 334, 0, &kSpeedupDrop},      {1000, 2, 22, 0, &kDiveRight},
    {1050, 3, 22, 0, &kDiveRight},         {1100, 4, 22, 0, &kDiveRight},
    {1150, 5, 22, 0, &kDiveRight},         {1200, 6, 22, 0, &kDiveRight},
    {1250, 0, 22, 0, &kDiveRight},         {1300, 1, 22, 0, &kDiveRight},
    {1450, 2, 82, 0, &kSpeedupDrop},       {1450, 3, 334, 0, &kSpeedupDrop},
    {1450, 4, 394, 0, &kDiveLeft},         {1500, 0, 394, 0, &kDiveLeft},
    {1550, 1, 394, 0, &kDiveLeft},         {1600, 5, 394, 0, &kDiveLeft},
    {1650, 6, 394, 0, &kDiveLeft},         {1700, 2, 394, 0, &kDiveLeft},
    {1750, 0, 394, 0, &kDiveLeft},         {2000, 0, 354, 0, &kWeaveDrop},
    {2000, 1, 62, 0, &kWeaveDrop},         {2430, 0, 22, 100, &kWeaveCrossRight},
    {2430, 1, 394, 100, &kWeaveCrossLeft}, {2430, 2, 192, 0, &kRedRingDrop},
    {2520, 3, 22, 100, &kWeaveCrossRight}, {2520, 4, 394, 100, &kWeaveCrossLeft},
    {2520, 5, 22, 100, &kCrossRight},      {2520, 6, 394, 100, &kCrossLeft},
    {2610, 7, 22, 100, &kWeaveCrossRight}, {2610, 8, 394, 100, &kWeaveCrossLeft},
    {2610, 9, 22, 100, &kCrossRight},      {2610, 10, 394, 100, &kCrossLeft},
    {2700, 0, 22, 100, &kCrossRight},      {2700, 1, 394, 100, &kCrossLeft},
    {2900, 0, 192, -20, &kLarge},          {2900, 2, 62, 0, &kWeaveDropSmall},
    {2900, 3, 354, 0, &kWeaveDropSmall},
};

}  // namespace stage
