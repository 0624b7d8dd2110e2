// A real play frame on the headless software platform with the generated assets.
#include <memory>
#include <set>

#include "fakes/game_fixture.h"
#include "fakes/headless_screen.h"
#include "render/play_scenes.h"
#include "render/render.h"
#include "shared/preferences.h"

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
    preferences = Preferences{};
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

  // The whole screen after one play frame.
  std::vector<uint32_t> picture() {
    shoot();
    return samples_every(1);
  }
  std::vector<uint32_t> samples_every(int step) {
    std::vector<uint32_t> out;
    for (int y = 0; y < SCREEN_H; y += step)
      for (int x = 0; x < SCREEN_W; x += step) out.push_back(pixel(x, y));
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

// Each readability choice changes the picture only where it should, in the way it should; with
// it off again the next frame is the ordinary one (no brightness, blend or filter left behind).
TEST_F(ScreenshotTest, EachReadabilityChoiceChangesOnlyWhatItShould) {
  struct Area {
    int x1, y1, x2, y2;
    bool holds(int x, int y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }
  };
  const Area field = {32, 16, 416, 464};
  // The ship of the base scene stands at (192, 360) of the field; its 64-pixel hit marks turn.
  const Area around_ship = {224 - 46, 376 - 46, 224 + 46, 376 + 46};
  struct Case {
    const char* what;
    void (*scene)();
    Readability chosen;
    Area changed;  // nothing outside it changes
    // How the changed pictures compare with the ordinary one: more dark, less light, or only
    // different.
    enum { DIFFERENT, DARKER, MORE_BLACK } way;
  };
  const Case cases[] = {
      {"hitbox", play_scenes::normal_stage, {true, 0, false, false}, around_ship, Case::DIFFERENT},
      {"dim 25", play_scenes::normal_stage, {false, 25, false, false}, field, Case::DARKER},
      {"dim 75", play_scenes::spell_phase, {false, 75, false, false}, field, Case::DARKER},
      {"flash", play_scenes::bomb, {false, 0, true, false}, field, Case::DARKER},
      {"shake", play_scenes::boss_death_shake, {false, 0, true, false}, field, Case::DIFFERENT},
      {"outline", play_scenes::heavy, {false, 0, false, true}, field, Case::MORE_BLACK},
  };
  const auto light = [](const std::vector<uint32_t>& pixels) {
    long sum = 0;
    for (uint32_t p : pixels) sum += (p >> 16 & 255) + (p >> 8 & 255) + (p & 255);
    return sum;
  };
  const auto black = [](const std::vector<uint32_t>& pixels) {
    return std::count_if(pixels.begin(), pixels.end(), [](uint32_t p) {
      return (p >> 16 & 255) + (p >> 8 & 255) + (p & 255) < 48;
    });
  };
  for (const Case& c : cases) {
    preferences.readability = Readability{};
    c.scene();
    const std::vector<uint32_t> ordinary = picture();
    preferences.readability = c.chosen;
    c.scene();
    const std::vector<uint32_t> chosen = picture();
    int inside = 0, outside = 0;
    for (int y = 0; y < SCREEN_H; ++y)
      for (int x = 0; x < SCREEN_W; ++x) {
        const size_t i = size_t(y) * SCREEN_W + size_t(x);
        if (ordinary[i] == chosen[i]) continue;
        (c.changed.holds(x, y) ? inside : outside) += 1;
      }
    EXPECT_GT(inside, 20) << c.what;
    EXPECT_EQ(outside, 0) << c.what;
    if (c.way == Case::DARKER) {
      EXPECT_LT(light(chosen) * 20, light(ordinary) * 19) << c.what;
    }
    if (c.way == Case::MORE_BLACK) {
      EXPECT_GT(black(chosen), black(ordinary) + 500) << c.what;
    }
    preferences.readability = Readability{};
    c.scene();
    EXPECT_EQ(picture(), ordinary) << c.what << ": the ordinary frame again";
  }
}

TEST_F(ScreenshotTest, TheBackgroundDimDeepensWithItsShare) {
  long last = -1;
  for (int share = BACKGROUND_DIM_MAX; share >= 0; share -= 25) {
    preferences.readability.background_dim = share;
    play_scenes::spell_phase();
    shoot();
    const std::vector<uint32_t> field = samples(32, 16, 416, 464);
    long sum = 0;
    for (uint32_t p : field) sum += (p >> 16 & 255) + (p >> 8 & 255) + (p & 255);
    if (last >= 0) {
      EXPECT_GT(sum, last) << share;
    }
    last = sum;
  }
}
