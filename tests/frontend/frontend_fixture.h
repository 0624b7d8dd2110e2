// A game on the recording platform with every front-end image and sound given a handle of its
// own, so a drawing call names the picture it drew. Runs in a scratch working directory, where
// the menus write configdata.dat.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <string>

#include "fakes/game_fixture.h"
#include "fakes/language.h"
#include "fakes/temp_dir.h"
#include "record/game.h"
#include "shared/assets.h"

class FrontendTest : public GameTest {
 protected:
  static constexpr int TITLE_BASE = 100;
  static constexpr int MENU_BASE = 200;
  static constexpr int SHIP_BASE = 300;
  static constexpr int TILE_BASE = 1000;
  static constexpr int OPTIONS_LABEL_BASE = 1300;
  static constexpr int SE_BASE = 400;
  static constexpr int BGM_TITLE = 90;
  static constexpr int BGM_STAGE = 91;
  static constexpr int BGM_BOSS = 92;
  static constexpr int CAPTURE = 95;
  static constexpr unsigned WHITE = 0xFFFFFFFFu;
  static constexpr unsigned BLACK = 0xFF000000u;

  TempDir work;

  void SetUp() override {
    GameTest::SetUp();
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    old_cwd_ = cwd;
    ASSERT_EQ(chdir(work.path().c_str()), 0);
    // The menus speak Japanese, as the runner and every picture comparison do.
    ASSERT_TRUE(speak(Language::JAPANESE));
    for (int k = 0; k < TITLE_IMAGE_COUNT; ++k) assets.img_title[k] = TITLE_BASE + k;
    for (int k = 0; k < TITLE_EXTRA_ITEMS; ++k)
      assets.img_title_extra[k] = TITLE_BASE + TITLE_IMAGE_COUNT + k;
    for (int k = 0; k < MENU_IMAGES; ++k) assets.img_menu[k] = MENU_BASE + k;
    // The Japanese pictures take the English ones' handles here: these tests are about places and
    // moves; WordsTest checks which language's picture each screen draws.
    for (int k = 0; k < TITLE_IMAGE_COUNT; ++k) assets.img_title_ja[k] = assets.img_title[k];
    for (int k = 0; k < TITLE_EXTRA_ITEMS; ++k)
      assets.img_title_extra_ja[k] = assets.img_title_extra[k];
    for (int k = 0; k < MENU_IMAGES; ++k) assets.img_menu_ja[k] = assets.img_menu[k];
    for (int k = 0; k < OPTIONS_LABELS; ++k)
      assets.img_options_label[k] = assets.img_options_label_ja[k] = OPTIONS_LABEL_BASE + k;
    for (int k = 0; k < SHIP_CELLS; ++k) assets.img_ship[k] = SHIP_BASE + k;
    for (int k = 0; k < STAGE_CLEAR_TILES; ++k) assets.img_stage_clear[k] = TILE_BASE + k;
    for (int k = 0; k < SOUND_ID_COUNT; ++k) assets.se_handle[k] = SE_BASE + k;
    assets.bgm_title = BGM_TITLE;
    assets.bgm_stage = BGM_STAGE;
    assets.bgm_boss = BGM_BOSS;
    assets.img_capture = CAPTURE;
    assets.color_white = WHITE;
    assets.color_black = BLACK;
  }

  void TearDown() override {
    forget_language();
    EXPECT_EQ(chdir(old_cwd_.c_str()), 0);
    GameTest::TearDown();
  }

  bool settings_written() const { return work.exists("configdata.dat"); }

  // Presses are written straight into the hold counters, as sampling leaves them.
  static void press_key(int code) { g.key_hold[code] = 1; }
  static void press_bit(int bit) { g.pad_hold[bit] = 1; }
  static void release_all() {
    for (int& k : g.key_hold) k = 0;
    for (int& b : g.pad_hold) b = 0;
  }

  // A drawing of `image` at (x, y) with the transparency flag, as the fake logs it.
  static std::string draw(int x, int y, int image, int transparent) {
    return "DrawImage " + std::to_string(x) + " " + std::to_string(y) + " " +
           std::to_string(image) + " " + std::to_string(transparent);
  }
  bool drew(const std::string& line) const { return fake.count(line) > 0; }
  // Whether any plain DrawImage call drew `image`, wherever it was.
  bool drew_image(int image) const {
    for (const std::string& c : fake.matching("DrawImage ")) {
      int x = 0, y = 0, handle = 0;
      if (std::sscanf(c.c_str(), "DrawImage %d %d %d", &x, &y, &handle) == 3 && handle == image)
        return true;
    }
    return false;
  }

 private:
  std::string old_cwd_;
};
