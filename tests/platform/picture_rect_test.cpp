// The picture's place on screens and windows of common sizes: 4:3 kept, centred, bars elsewhere.
#include "platform/picture_rect.h"

#include <gtest/gtest.h>

namespace {

// An output size with the rectangle expected for both values of picture_rect's last argument:
// smooth for false, sharp for true.
struct Case {
  int out_w, out_h;
  PictureRect smooth, sharp;
};

// In 1200 x 500 the smooth picture takes the full height and 500 * 4 / 3 = 666.7, rounded to 667,
// across; its left bar is (1200 - 667) / 2 = 266. The sharp one stays at 640 x 480, as twice that
// is too big.
const Case kCases[] = {
    {640, 480, {0, 0, 640, 480}, {0, 0, 640, 480}},
    {800, 600, {0, 0, 800, 600}, {80, 60, 640, 480}},
    {1280, 1024, {0, 32, 1280, 960}, {0, 32, 1280, 960}},
    {1920, 1080, {240, 0, 1440, 1080}, {320, 60, 1280, 960}},
    {2560, 1440, {320, 0, 1920, 1440}, {320, 0, 1920, 1440}},
    {3840, 2160, {480, 0, 2880, 2160}, {640, 120, 2560, 1920}},
    {1200, 500, {266, 0, 667, 500}, {280, 10, 640, 480}},
};

void expect_rect(const PictureRect& got, const PictureRect& want, const char* mode, const Case& c) {
  EXPECT_TRUE(got == want) << mode << " in " << c.out_w << "x" << c.out_h << ": got " << got.x
                           << "," << got.y << " " << got.w << "x" << got.h;
}

TEST(PictureRect, CommonScreensAndWindowsKeepTheShapeCentred) {
  for (const Case& c : kCases) {
    const PictureRect smooth = picture_rect(c.out_w, c.out_h, false);
    const PictureRect sharp = picture_rect(c.out_w, c.out_h, true);
    expect_rect(smooth, c.smooth, "smooth", c);
    expect_rect(sharp, c.sharp, "sharp", c);
    for (const PictureRect& r : {smooth, sharp}) {
      // Inside the output, bars of equal size on opposite sides (one pixel apart at most).
      EXPECT_GE(r.x, 0);
      EXPECT_GE(r.y, 0);
      // An odd remainder goes to the right or bottom bar: 1200 - 667 - 2 * 266 = 1.
      EXPECT_LE(c.out_w - r.w - 2 * r.x, 1);
      EXPECT_LE(c.out_h - r.h - 2 * r.y, 1);
      // 4:3 to within the rounding of one pixel.
      EXPECT_LE(std::abs(r.w * 3 - r.h * 4), 4);
    }
    EXPECT_EQ(sharp.w % 640, 0);
  }
}

TEST(PictureRect, OutputsSmallerThanThePictureShrinkItSmoothlyAndEmptyOnesShowNothing) {
  // No whole multiple fits in 320 pixels, so even the sharp mode scales down: 320 x 240, with (480
  // - 240) / 2 = 120 above it.
  EXPECT_TRUE(picture_rect(320, 480, true) == (PictureRect{0, 120, 320, 240}));
  EXPECT_TRUE(picture_rect(0, 480, false) == (PictureRect{0, 0, 0, 0}));
  EXPECT_TRUE(picture_rect(640, -1, true) == (PictureRect{0, 0, 0, 0}));
}

TEST(PictureRect, FirstWindowScaleIsTheLargestWholeMultipleThatFits) {
  // The tighter side decides: 1920 / 640 is 3, but 1080 / 480 is 2.25, so the scale is 2.
  EXPECT_EQ(largest_picture_scale(1920, 1080), 2);
  EXPECT_EQ(largest_picture_scale(1920, 1050), 2);
  EXPECT_EQ(largest_picture_scale(3840, 2160), 4);
  EXPECT_EQ(largest_picture_scale(1280, 959), 1);
  EXPECT_EQ(largest_picture_scale(800, 600), 1);
  // The scale stays at 1 even where the picture does not fit.
  EXPECT_EQ(largest_picture_scale(320, 200), 1);
}

}  // namespace
