// The generated pictures placed where the game draws them: the cursor bar's arrow and highlight
// lines never cover an item's words or the game's own text, and the board's panel border and
// captions keep clear of every HUD number, gauge and icon. The areas come from the generator's
// layout file; the places from the game's own drawing calls.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "assets/asset_readers.h"
#include "fakes/game_fixture.h"
#include "fakes/language.h"
#include "frontend/frontend.h"
#include "frontend/pause_screens.h"
#include "frontend/side_screens.h"
#include "record/game.h"
#include "record/scenes.h"
#include "render/hud.h"
#include "render/hud_layout.h"
#include "shared/assets.h"

#ifdef ZENTAROK_ASSET_LAYOUT

namespace {

struct Area {
  double x0, y0, x1, y1;
};

bool overlap(const Area& a, const Area& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

std::string describe(const Area& a) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.1f, %.1f)-(%.1f, %.1f)", a.x0, a.y0, a.x1, a.y1);
  return text;
}

// What the generator laid out in each picture: kind ("words", "arrow", "line", "border") and area.
using Layout = std::multimap<std::string, std::pair<std::string, Area>>;

Layout read_layout() {
  Layout out;
  std::ifstream in(ZENTAROK_ASSET_LAYOUT);
  std::string path, kind;
  Area a{};
  while (in >> path >> kind >> a.x0 >> a.y0 >> a.x1 >> a.y1) out.insert({path, {kind, a}});
  return out;
}

// Something on the screen: where it came from, its kind and its screen area.
struct Placed {
  std::string what, kind;
  Area area;
};

// The game's text is 16 px high; half-width characters take 8 px, the others 16.
Area text_area(int x, int y, const std::string& utf8) {
  int w = 0;
  for (unsigned char c : utf8) {
    if (c < 0x80) w += 8;
    if (c >= 0xC0) w += 16;
  }
  return {double(x), double(y), double(x + w), double(y + 18)};
}

class ArtLayoutTest : public GameTest {
 protected:
  static constexpr int TITLE = 100, MENU = 200, HUD = 300, DIGIT = 320, JAPANESE = 1000;
  Layout layout = read_layout();
  std::map<int, std::string> path_of;

  void SetUp() override {
    GameTest::SetUp();
    for (int k = 0; k < TITLE_IMAGE_COUNT; ++k) {
      assets.img_title[k] = TITLE + k;
      path_of[TITLE + k] = "img/title/title" + std::to_string(k) + ".png";
    }
    for (int k = 0; k < TITLE_EXTRA_ITEMS; ++k) {
      assets.img_title_extra[k] = TITLE + TITLE_IMAGE_COUNT + k;
      path_of[TITLE + TITLE_IMAGE_COUNT + k] =
          "img/title/title" + std::to_string(TITLE_IMAGE_COUNT + k) + ".png";
    }
    for (int k = 0; k < MENU_IMAGES; ++k) {
      assets.img_menu[k] = MENU + k;
      path_of[MENU + k] = "img/board/menu" + std::to_string(k) + ".png";
    }
    for (int k = 0; k < OPTIONS_LABELS; ++k) {
      const int number = TITLE_IMAGE_COUNT + TITLE_EXTRA_ITEMS + k;
      assets.img_options_label[k] = TITLE + number;
      path_of[TITLE + number] = "img/title/title" + std::to_string(number) + ".png";
    }
    // The Japanese pictures: the same files under the Japanese folder, handles JAPANESE further
    // on (the cursor bar serves both languages).
    for (const auto& [handle, path] : std::map<int, std::string>(path_of)) {
      if (handle == MENU + MENU_CURSOR_BAR) continue;
      path_of[handle + JAPANESE] =
          JAPANESE_PICTURE_FOLDER + path.substr(std::strlen(PICTURE_FOLDER));
    }
    for (int k = 0; k < TITLE_IMAGE_COUNT; ++k) assets.img_title_ja[k] = TITLE + JAPANESE + k;
    for (int k = 0; k < TITLE_EXTRA_ITEMS; ++k)
      assets.img_title_extra_ja[k] = TITLE + JAPANESE + TITLE_IMAGE_COUNT + k;
    for (int k = 0; k < MENU_IMAGES; ++k)
      assets.img_menu_ja[k] = k == MENU_CURSOR_BAR ? MENU + k : MENU + JAPANESE + k;
    for (int k = 0; k < OPTIONS_LABELS; ++k)
      assets.img_options_label_ja[k] = assets.img_options_label[k] + JAPANESE;
    const std::pair<int*, const char*> hud[] = {
        {&assets.img_gauge_hp, "img/board/gauge0.png"},
        {&assets.img_gauge_hp_frame, "img/board/gauge1.png"},
        {&assets.img_gauge_bomb, "img/board/bom_gauge0.png"},
        {&assets.img_gauge_life, "img/board/zanki_gauge.png"}};
    for (int k = 0; k < 4; ++k) {
      *hud[k].first = HUD + k;
      path_of[HUD + k] = hud[k].second;
    }
    for (int d = 0; d < DIGIT_CELLS; ++d) assets.img_digit[d] = DIGIT + d;
    assets.color_white = fake.GetColorValue(255, 255, 255);
  }

  void TearDown() override {
    forget_language();
    GameTest::TearDown();
  }

  // The areas of one picture drawn with its top-left corner at (x, y).
  void place_picture(const std::string& path, int x, int y, std::vector<Placed>& out) const {
    auto [first, last] = layout.equal_range(path);
    for (auto it = first; it != last; ++it) {
      const Area& a = it->second.second;
      out.push_back({path, it->second.first, {a.x0 + x, a.y0 + y, a.x1 + x, a.y1 + y}});
    }
  }

  // Everything the logged calls put on the screen: the pictures' laid-out areas, the HUD's
  // pictures as whole rectangles, and the game's texts.
  std::vector<Placed> screen() const {
    std::vector<Placed> out;
    for (const std::string& c : fake.calls) {
      int x = 0, y = 0, handle = 0, n = 0;
      double scale = 0, angle = 0;
      if (std::sscanf(c.c_str(), "DrawImage %d %d %d", &x, &y, &handle) == 3) {
        const auto known = path_of.find(handle);
        if (known == path_of.end()) continue;
        place_picture(known->second, x, y, out);
        if (handle >= HUD && handle < DIGIT) {
          const Png png = read_png(asset_path(known->second));
          out.push_back(
              {known->second, "hud", {double(x), double(y), double(x + png.w), double(y + png.h)}});
        }
      } else if (std::sscanf(c.c_str(), "DrawImageRotated %d %d %lf %lf %d", &x, &y, &scale, &angle,
                             &handle) == 5 &&
                 handle >= DIGIT && handle < DIGIT + DIGIT_CELLS) {
        // A power digit: a 16 x 18 cell centred on (x, y).
        out.push_back(
            {"power digit", "hud", {x - 8 * scale, y - 9 * scale, x + 8 * scale, y + 9 * scale}});
      } else if (std::sscanf(c.c_str(), "DrawText %d %d %n", &x, &y, &n) == 2) {
        // The logged line ends with the two colours after the text.
        std::string text = c.substr(size_t(n));
        for (int k = 0; k < 2; ++k) text = text.substr(0, text.rfind(' '));
        out.push_back({"text \"" + text + "\"", "text", text_area(x, y, text)});
      }
    }
    return out;
  }

  // Fails for every area of a kind in `covering` that overlaps one of a kind in `covered`;
  // returns how many pairs were compared.
  static int expect_apart(const std::vector<Placed>& on_screen,
                          const std::vector<std::string>& covering,
                          const std::vector<std::string>& covered, const std::string& scene) {
    auto is = [](const std::string& kind, const std::vector<std::string>& kinds) {
      for (const std::string& k : kinds)
        if (k == kind) return true;
      return false;
    };
    int compared = 0;
    for (const Placed& a : on_screen) {
      if (!is(a.kind, covering)) continue;
      for (const Placed& b : on_screen) {
        if (!is(b.kind, covered)) continue;
        ++compared;
        EXPECT_FALSE(overlap(a.area, b.area))
            << scene << ": " << a.what << " " << a.kind << " " << describe(a.area) << " covers "
            << b.what << " " << b.kind << " " << describe(b.area);
      }
    }
    return compared;
  }
};

TEST_F(ArtLayoutTest, CursorBarLeavesEveryMenuItemsWordsClear) {
  // Frames after which the pause menus' bar has slid all the way in.
  static constexpr int BAR_AT_REST = 15;
  struct Screen {
    const char* name;
    int items;
    std::function<void(int)> show;  // draws the screen with the cursor on item k
  };
  const Screen screens[] = {
      {"title", 7,
       [](int k) {
         g.menu_cursor = k;
         title_step();
       }},
      // The practice's starts (text) and its result's Retry and Back.
      {"practice start", PRACTICE_PARTS,
       [](int k) {
         practice_all_open = true;
         enter_side_screen(SCENE_PRACTICE);
         side.practice_step = 1;
         side.practice_part_cursor = k;
         practice_menu_step();
         practice_all_open = false;
       }},
      {"practice result", 2,
       [](int k) {
         side.practice_result = RESULT_CAPTURED;
         side.result_cursor = k;
         practice_result_step();
       }},
      {"difficulty", 2,
       [](int k) {
         g.menu_cursor = k;
         difficulty_step();
       }},
      {"options", OPTIONS_ITEMS,
       [](int k) {
         g.menu_cursor = k;
         options_step();
       }},
      {"buttons", 5,
       [](int k) {
         g.menu_cursor = k;
         buttons_step();
       }},
      {"volume", 3,
       [](int k) {
         g.menu_cursor = k;
         volume_step();
       }},
      // The pause menus with their bar at rest, after its slide.
      {"pause", 3,
       [](int k) {
         g.pause_cursor = k;
         g.pause_slide = BAR_AT_REST;
         pause_menu_step();
       }},
      {"pause question", 2,
       [](int k) {
         g.pause_cursor = 1;
         g.pause_slide = BAR_AT_REST;
         g.confirm_open = 1;
         g.confirm_cursor = k;
         pause_menu_step();
       }},
      {"game over", 2,
       [](int k) {
         g.game_over = 1;
         g.pause_cursor = k + 1;
         g.pause_slide = BAR_AT_REST;
         game_over_menu_step();
       }},
  };
  for (Language language : {Language::ENGLISH, Language::JAPANESE}) {
    ASSERT_TRUE(speak(language));
    for (const Screen& s : screens) {
      for (int k = 0; k < s.items; ++k) {
        g = Game{};
        fake.calls.clear();
        s.show(k);
        const std::string scene =
            std::string(language_code(language)) + ", " + s.name + ", item " + std::to_string(k);
        const std::vector<Placed> on_screen = screen();
        EXPECT_GT(expect_apart(on_screen, {"arrow", "line"}, {"words", "text"}, scene), 0) << scene;
      }
    }
  }
}

TEST_F(ArtLayoutTest, BoardBordersAndCaptionsKeepClearOfTheHud) {
  // Everything the HUD can show at once: five spare ships, both bombs, the longest graze text,
  // full power; the HP bar low in its frame, at the start of its slide-in.
  g.player.lives = 5;
  g.player.bombs = 2;
  g.player.power = 300;
  g.player.graze = 500;
  g.player.hp = 1;
  for (int difficulty : {0, 1}) {
    g.difficulty = difficulty;
    for (int gauge_y : {474, 327}) {
      g.hp_gauge_y = gauge_y;
      fake.calls.clear();
      std::vector<Placed> on_screen;
      place_picture("img/board/20.png", BOARD_X, 0, on_screen);
      draw_hud_text();
      draw_hud_gauges();
      for (const Placed& p : screen()) on_screen.push_back(p);
      const std::string scene =
          "difficulty " + std::to_string(difficulty) + ", gauge at " + std::to_string(gauge_y);
      EXPECT_GT(expect_apart(on_screen, {"border", "words"}, {"hud", "text"}, scene), 0) << scene;
    }
  }
}

}  // namespace

#endif
