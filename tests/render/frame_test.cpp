/*
 * Checks whole play frames as the screen records them: the order of layers, dimming, the board,
 * the choice of background and the frame rate text. fill_field puts one of each drawn thing into
 * g, draw_play_frame draws it, and labelled turns the recorded calls into readable names for
 * comparison. The last test checks the opposite direction, that drawing changes nothing in g.
 */
#include <algorithm>
#include <cstring>
#include <map>
#include <sstream>

#include "render/render.h"
#include "render/render_test.h"
#include "shared/preferences.h"

namespace {

// A field with one of every drawn thing, so the order of the layers shows in one frame.
void fill_field() {
  g.boss_active = 1;
  g.boss_phase = 2;
  g.boss_hp = 1;
  g.boss_hp_max = 1000;  // a gauge of one copy
  g.enemy[3].flag = 1;
  g.player_shot[0].flag = 1;
  g.bullet_group[5].flag = 1;
  g.bullet_group[5].bullet[0] = {1, 1, 1, 1, 0, 0, 10.0, 10.0, 0.0, 1.0};
  g.boss_group.flag = 1;
  g.boss_group.bullet[0] = {1, 0, 1, 2, 0, 0, 20.0, 20.0, 0.0, 1.0};
  // The third value is the kind, and it decides the layer. The slots hold kinds 4, 3, 1 and 0, yet
  // the frame draws them as 0, 4, 1, 3, so a drawing in slot order would fail.
  g.effect[0] = {1, 0, 4, assets.img_hit_effect[4], 1, 255, 0.0, 0.0, 1.0, 0.0};
  g.effect[1] = {1, 0, 3, assets.img_hit_effect_big[0], 1, 255, 0.0, 0.0, 1.0, 0.0};
  g.effect[2] = {1, 0, 1, assets.img_bomb, 2, 255, 0.0, 0.0, 1.0, 0.0};
  g.effect[3] = {1, 0, 0, assets.img_hit_effect[0], 1, 255, 0.0, 0.0, 1.0, 0.0};
  g.item[0] = {1, 1, 0, 0.0, 0.0, 0.0, 1.0};
  g.player.hp = 50;
  g.player.bombs = 1;
  g.player.lives = 1;
  g.hp_gauge_y = 327;
}

// Each call reduced to what it draws or switches, images by name.
std::vector<std::string> labelled(const std::vector<std::string>& calls) {
  // Image handles are read from assets on each call. The names are told apart by handle alone, so
  // two entries with the same handle would show under one name.
  const std::map<int, std::string> names = {
      {assets.img_back, "back"},
      {assets.img_back_fixed, "spell back"},
      {assets.img_hit_effect[0], "enemy spark"},
      {assets.img_hit_effect[4], "hit spark"},
      {assets.img_hit_effect_big[0], "boss spark"},
      {assets.img_bomb, "bomb"},
      {assets.img_boss, "boss"},
      {assets.img_boss_hp, "boss gauge"},
      {assets.img_enemy[0][0], "enemy"},
      {assets.img_shot, "shot"},
      {assets.img_ship[0], "ship"},
      {assets.img_bullet[1][1], "enemy bullet"},
      {assets.img_bullet[0][2], "boss bullet"},
      {assets.img_item[1], "item"},
      {assets.img_board[0], "board 0"},
      {assets.img_board[1], "board 1"},
      {assets.img_board[2], "board 2"},
      {assets.img_board[3], "board 3"},
      {assets.img_digit[0], "digit 0"},
      {assets.img_gauge_hp, "hp bar"},
      {assets.img_gauge_hp_frame, "hp frame"},
      {assets.img_gauge_bomb, "bomb icon"},
      {assets.img_gauge_life, "life icon"},
  };
  std::vector<std::string> out;
  for (const std::string& call : calls) {
    std::istringstream in(call);
    std::vector<std::string> t;
    for (std::string word; in >> word;) t.push_back(word);
    int image = -1;
    // Call texts are split at spaces. The image handle follows x and y in a plain draw call, and
    // stands two places later in a rotated one.
    if (t[0] == "DrawImage" || t[0] == "DrawImageF") image = std::stoi(t[3]);
    if (t[0] == "DrawImageRotated" || t[0] == "DrawImageRotatedF") image = std::stoi(t[5]);
    if (image != -1) {
      // An image missing from the map keeps its number, so an unexpected drawing shows up in the
      // list instead of vanishing.
      out.push_back(names.count(image) ? names.at(image) : "image " + std::to_string(image));
    } else if (t[0] == "DrawText") {
      // Only the first word of a text is kept; its position and colour are dropped.
      out.push_back(t[3]);
    } else if (t[0] == "SetDrawBrightness") {
      out.push_back("brightness " + t[1]);
    } else {
      out.push_back(call);
    }
  }
  return out;
}

}  // namespace

using FrameTest = RenderTest;

TEST_F(FrameTest, HitWindowDimsTheFieldButNotTheShipItsSparksOrTheBoard) {
  fill_field();
  g.bright_level = 80;
  // Shown as 1000 / 16 = 62.5 frames per second.
  pacing.average_frame_ms = 16.0;
  draw_play_frame();
  // Brightness is raised to 255 around the hit spark and the ship and lowered to 80 again after
  // each. From the bomb on it stays at 255, which keeps items and the board bright. Each blend or
  // filter change is also undone before the next layer, since such a setting would otherwise carry
  // over.
  const std::vector<std::string> expected = {
      "brightness 80",
      "SetDrawArea 32 16 416 464",
      "back",
      "back",
      "SetDrawArea 0 0 640 480",
      "SetBlendMode 2 255",
      "enemy spark",
      "SetBlendMode 0 0",
      "brightness 255",
      "SetBlendMode 2 255",
      "hit spark",
      "SetBlendMode 0 0",
      "brightness 80",
      "boss",
      "boss gauge",
      "enemy",
      "shot",
      "brightness 255",
      "ship",
      "brightness 80",
      "SetFilterMode 1",
      "enemy bullet",
      "boss bullet",
      "SetFilterMode 0",
      "brightness 255",
      "SetBlendMode 1 255",
      "bomb",
      "SetBlendMode 0 0",
      "SetBlendMode 2 255",
      "boss spark",
      "SetBlendMode 0 0",
      "item",
      "board 0",
      "board 1",
      "board 2",
      "board 3",
      "HP:50",
      "Power:",
      "digit 0",
      "digit 0",
      "digit 0",
      ".",
      "Graze:0/100",
      "hp bar",
      "hp frame",
      "bomb icon",
      "life icon",
      "FPS:62.5",
  };
  EXPECT_EQ(labelled(screen.calls), expected);
}

TEST_F(FrameTest, FullBrightnessMakesNoBrightnessCallAtAll) {
  fill_field();
  draw_play_frame();
  EXPECT_EQ(screen.count("SetDrawBrightness"), 0);
  // Guards against passing merely because nothing was drawn.
  EXPECT_GT(screen.count("DrawImage"), 10);
}

TEST_F(FrameTest, BoardPiecesAreDrawnOpaqueAroundTheField) {
  draw_play_frame();
  const auto piece = [](int x, int y, int i) {
    return "DrawImage " + std::to_string(x) + " " + std::to_string(y) + " " +
           std::to_string(assets.img_board[i]) + " 0";
  };
  const std::vector<std::string> images = screen.matching("DrawImage ");
  // The first two plain image calls are the two copies of the stage background, and the next four
  // are the board. The trailing space in the search text keeps DrawImageF and the rotated calls
  // out, which would shift these positions.
  const std::vector<std::string> board(images.begin() + 2, images.begin() + 6);
  EXPECT_EQ(board, (std::vector<std::string>{piece(0, 0, 0), piece(0, 16, 1), piece(0, 464, 2),
                                             piece(416, 0, 3)}));
}

// Spell flags are kept per phase. The boss is in phase 4, so a flag set for phase 3 must not bring
// up the spell background.
TEST_F(FrameTest, SpellBackgroundOnlyWhileAnActiveBossIsInASpellPhase) {
  struct Case {
    int active, spell_now, spell_other;
    bool spell_back;
  };
  const Case cases[] = {
      {1, 1, 0, true},
      {1, 0, 1, false},
      {0, 1, 1, false},
      {1, 0, 0, false},
  };
  g.boss_phase = 4;
  g.boss_hp_max = 1;
  for (const Case& c : cases) {
    screen.calls.clear();
    g.boss_active = c.active;
    g.boss_spell_flag[4] = c.spell_now;
    g.boss_spell_flag[3] = c.spell_other;
    draw_play_frame();
    const std::vector<std::string> drawn = labelled(screen.calls);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "spell back"), c.spell_back ? 1 : 0);
    // The stage background counts twice because it is drawn as two stacked copies, and it must be
    // gone entirely when the spell one is shown.
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "back"), c.spell_back ? 0 : 2);
  }
}

TEST_F(FrameTest, FrameRateTextOnceAFullCycleHasBeenMeasured) {
  const std::string white = std::to_string(assets.color_white);
  struct Case {
    double average_ms;
    bool shown;  // the player's choice under Options > Display
    std::vector<std::string> texts;
  };
  // An average of 0.0 means nothing has been measured yet, so no text appears; 20 ms gives 1000 /
  // 20 = 50.0.
  const Case cases[] = {
      {0.0, true, {}},
      {1000 / 60.0, true, {"DrawText 0 465 FPS:60.0 " + white + " 0"}},
      {20.0, true, {"DrawText 0 465 FPS:50.0 " + white + " 0"}},
      {20.0, false, {}},
  };
  for (const Case& c : cases) {
    screen.calls.clear();
    pacing.average_frame_ms = c.average_ms;
    preferences.show_frame_rate = c.shown;
    draw_play_frame();
    // Preferences are shared, so the choice is put back as soon as the frame is drawn.
    preferences.show_frame_rate = true;
    EXPECT_EQ(screen.matching("DrawText 0 465"), c.texts);
    // The board's own texts are drawn in every case, so the list is not empty when back is called.
    EXPECT_EQ(screen.matching("DrawText").back().find("FPS") != std::string::npos,
              !c.texts.empty());  // the last thing drawn, above the bottom board piece
  }
}

TEST_F(FrameTest, DrawingLeavesTheGameRecordAsItWas) {
  // Every layer on the field, and the boss title on its last frame, where play marks it shown.
  fill_field();
  g.boss_entry_frame[1] = 3550;
  g.stage_frame = 3550;
  g.shake_dx = 9;  // the readability choices soften the shake as drawn, never in the record
  static Game before;
  for (const Readability& chosen : {Readability{}, Readability{true, 50, true, true}}) {
    preferences.readability = chosen;
    // The picture is taken once with the title still running and once on the frame named above.
    for (int cnt : {300, 336}) {
      g.boss_cnt = cnt;
      // Taken after boss_cnt is set, so the test's own change is not counted. Copying raw bytes
      // also carries the padding over, which memcmp compares as well; a copy by assignment need
      // not keep it.
      std::memcpy(&before, &g, sizeof(Game));
      draw_play_frame();
      EXPECT_EQ(std::memcmp(&before, &g, sizeof(Game)), 0) << cnt;
    }
  }
  preferences.readability = Readability{};
}
