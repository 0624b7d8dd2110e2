#include "platform/sdl/atlas_packer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Placed {
  int x, y, w, h;
};

bool overlap(const Placed& a, const Placed& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

// Where each rectangle goes on a small page, and which do not fit: a tall one beside a short one
// leaves a gap that later ones fill (a row of shelves would have started a new row there).
TEST(AtlasPackerTest, PlacesEachRectangleWhereItsTopEndsHighest) {
  struct Case {
    int w, h;
    bool fits;
    int x, y;
  };
  const Case cases[] = {
      {150, 60, true, 0, 0},    // the first at the corner
      {50, 100, true, 150, 0},  // beside it, reaching the bottom
      {70, 30, true, 0, 60},    // under the first
      {80, 40, true, 70, 60},   // in the gap beside that, under the first
      {10, 10, true, 0, 90},    // in the strip left under the third
      {200, 1, false, 0, 0},    // wider than any free stretch
      {1, 201, false, 0, 0},    // taller than the page
      {0, 5, false, 0, 0},      // empty
      {60, 10, true, 10, 90},   // what is left at the bottom
  };
  AtlasPacker packer(200, 100);
  for (const Case& c : cases) {
    int x = -1, y = -1;
    ASSERT_EQ(packer.place(c.w, c.h, x, y), c.fits) << c.w << "x" << c.h;
    if (!c.fits) continue;
    EXPECT_EQ(x, c.x) << c.w << "x" << c.h;
    EXPECT_EQ(y, c.y) << c.w << "x" << c.h;
  }
}

// The sizes of the pictures an English start makes, in the order it loads them (each with the
// one-pixel border it gets), on one 2048 x 2048 page: none overlaps another or leaves the page,
// and all fit on it (rows of shelves needed a second page).
TEST(AtlasPackerTest, TheGamesPicturesShareOnePageWithoutOverlap) {
  const int sizes[][2] = {
      {240, 40},  {48, 48},    {440, 300}, {300, 44},  {300, 44},  {400, 60},  {400, 44},
      {400, 44},  {300, 44},   {300, 44},  {400, 150}, {320, 200}, {300, 44},  {210, 44},
      {210, 44},  {300, 44},   {120, 180}, {12, 36},   {64, 64},   {96, 32},   {96, 32},
      {96, 32},   {128, 128},  {2, 6},     {2, 6},     {190, 38},  {110, 22},  {70, 18},
      {60, 18},   {48, 48},    {48, 48},   {48, 48},   {384, 576}, {384, 448}, {640, 480},
      {768, 96},  {1920, 384}, {160, 160}, {160, 18},  {640, 16},  {32, 448},  {640, 16},
      {224, 480}, {10, 153},   {16, 156},  {26, 26},   {26, 26},   {320, 44},  {260, 44},
      {260, 44},  {260, 44},   {260, 44},  {260, 44},  {300, 44},  {300, 44},  {300, 44}};
  AtlasPacker packer(2048, 2048);
  std::vector<Placed> placed;
  for (const auto& size : sizes) {
    const int w = size[0] + 2, h = size[1] + 2;
    int x = -1, y = -1;
    ASSERT_TRUE(packer.place(w, h, x, y)) << w << "x" << h << " after " << placed.size();
    EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= 2048 && y + h <= 2048) << w << "x" << h;
    for (const Placed& other : placed) EXPECT_FALSE(overlap(other, Placed{x, y, w, h}));
    placed.push_back(Placed{x, y, w, h});
  }
}
