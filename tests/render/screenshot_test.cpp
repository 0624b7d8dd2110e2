// A real play frame on the headless software platform with the generated assets.
#include <memory>
#include <set>

#include "fakes/game_fixture.h"
#include "fakes/headless_screen.h"
#include "render/play_scenes.h"
#include "render/render.h"

namespace {

class ScreenshotTest : public GameTest {
 protected:
  std::unique_ptr<HeadlessScreen> screen;

  void SetUp() override {
    GameTest::SetUp();
    screen = std::make_unique<HeadlessScreen>();
    ASSERT_TRUE(screen->ready());
  }
  void TearDown() override {
    screen.reset();
    GameTest::TearDown();
  }

  uint32_t pixel(int x, int y) { return screen->pixel(x, y); }

  // Samples every 8th pixel of a screen rectangle.
  std::vector<uint32_t> samples(int x1, int y1, int x2, int y2) {
    std::vector<uint32_t> out;
    for (int y = y1; y < y2; y += 8)
      for (int x = x1; x < x2; x += 8) out.push_back(pixel(x, y));
    return out;
  }

  void shoot() {
    ASSERT_EQ(pf->ClearScreen(), 0);
    draw_play_frame();
    ASSERT_EQ(pf->PresentFrame(), 0);
  }
};

constexpr uint32_t BLACK = 0xFF000000u;

double share_not_black(const std::vector<uint32_t>& pixels) {
  int lit = 0;
  for (uint32_t p : pixels) lit += p != BLACK;
  return double(lit) / double(pixels.size());
}

}  // namespace

TEST_F(ScreenshotTest, BoardSurroundsAFieldWithSomethingDrawnInIt) {
  play_scenes::normal_stage();
  shoot();
  // The board: left strip, top strip, bottom strip and the right-hand panel.
  for (const auto& area : {samples(0, 0, 32, 480), samples(32, 0, 416, 16),
                           samples(32, 464, 416, 480), samples(416, 0, 640, 480)}) {
    EXPECT_GT(share_not_black(area), 0.9);
  }
  // The field: the background fills it, and sprites bring more colours than a flat picture.
  const std::vector<uint32_t> field = samples(32, 16, 416, 464);
  EXPECT_GT(share_not_black(field), 0.9);
  EXPECT_GT(std::set<uint32_t>(field.begin(), field.end()).size(), 20u);
}

TEST_F(ScreenshotTest, HitWindowDarkensTheFieldButNotTheBoard) {
  const auto light = [](const std::vector<uint32_t>& pixels) {
    long sum = 0;
    for (uint32_t p : pixels) sum += (p >> 16 & 255) + (p >> 8 & 255) + (p & 255);
    return sum;
  };
  play_scenes::normal_stage();
  shoot();
  const long field_lit = light(samples(32, 16, 416, 464));
  const std::vector<uint32_t> board_lit = samples(416, 0, 640, 480);
  play_scenes::hit_window();
  shoot();
  // Dimmed to 80 of 255, with the ship and its sparks still bright.
  EXPECT_LT(light(samples(32, 16, 416, 464)), field_lit / 2);
  EXPECT_EQ(samples(416, 0, 640, 480), board_lit);
}
