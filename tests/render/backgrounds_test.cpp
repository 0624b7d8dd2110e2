/*
 * Compares the complete list of recorded screen calls for the two backgrounds, so order, position
 * and image all count. Both drawings clip to the field and must then restore the full 640 by 480
 * area, or whatever is drawn next would be cut off.
 */
#include "render/backgrounds.h"

#include "render/render_test.h"

using BackgroundsTest = RenderTest;

TEST_F(BackgroundsTest, StageBackgroundScrollsWithThePeriodOfItsPicture) {
  struct Case {
    int global_frame, shake_dx, shake_dy, x, upper_y, lower_y;
  };
  // The upper copy stands at 16 - 576 + frame % 576 and the lower one 576 below it: frame 1000
  // leaves 424, giving -136 and 440.
  const Case cases[] = {
      {0, 0, 0, 32, -560, 16},     {575, 0, 0, 32, 15, 591}, {576, 0, 0, 32, -560, 16},
      {1000, 0, 0, 32, -136, 440}, {0, -7, 4, 25, -556, 20},  // the shake moves both copies
  };
  for (const Case& c : cases) {
    screen.calls.clear();
    g.global_frame = c.global_frame;
    g.shake_dx = c.shake_dx;
    g.shake_dy = c.shake_dy;
    draw_stage_background();
    const std::string back = std::to_string(assets.img_back);
    const std::vector<std::string> expected = {
        "SetDrawArea 32 16 416 464",
        "DrawImage " + std::to_string(c.x) + " " + std::to_string(c.upper_y) + " " + back + " 0",
        "DrawImage " + std::to_string(c.x) + " " + std::to_string(c.lower_y) + " " + back + " 0",
        "SetDrawArea 0 0 640 480",
    };
    EXPECT_EQ(screen.calls, expected) << "frame " << c.global_frame;
  }
}

TEST_F(BackgroundsTest, SpellBackgroundStandsStillAndShakesInsideTheField) {
  g.shake_dx = 3;
  g.shake_dy = -2;
  // Two frames with the same expected calls show that global_frame has no effect here.
  for (int frame : {0, 333}) {
    screen.calls.clear();
    g.global_frame = frame;
    draw_spell_background();
    const std::vector<std::string> expected = {
        "SetDrawArea 32 16 416 464",
        "DrawImageF 35.000 14.000 " + std::to_string(assets.img_back_fixed) + " 1",
        "SetDrawArea 0 0 640 480",
    };
    EXPECT_EQ(screen.calls, expected);
  }
}
