/*
 * Sets power, HP, graze, bombs, lives and difficulty in `g`, calls draw_hud_text or
 * draw_hud_gauges, and compares what the recording platform caught. Scaled digits come back as
 * exact numbers in `screen.centred`, while texts and plain images come back as lines of
 * `screen.calls`. Both lists grow with every draw, so each case clears the one it reads before
 * drawing.
 */
#include "render/hud.h"

#include "render/render_test.h"

using HudTest = RenderTest;

TEST_F(HudTest, PowerReadsAsThreeDigitsWithTheHundredsAtFullSize) {
  struct Case {
    int power, ones, tens, hundreds;
  };
  // Empty places still draw a zero, so 7 gives 7, 0, 0. For 125 the digits are 125 % 10 = 5, 12 %
  // 10 = 2 and 1.
  const Case cases[] = {{7, 7, 0, 0}, {300, 0, 0, 3}, {125, 5, 2, 1}};
  // The scales are compared exactly, so the expected value has to pass through float; a plain
  // double 0.9 would not match.
  const double small = static_cast<double>(0.9f);  // 0.8999999761581421, not 0.9
  for (const Case& c : cases) {
    screen.centred.clear();
    g.player.power = c.power;
    draw_hud_text();
    ASSERT_EQ(screen.centred.size(), 3u);
    // The ones digit is drawn first and furthest right, so the index runs from right to left.
    const CentredDraw* d = screen.centred.data();
    EXPECT_EQ(d[0].image, assets.img_digit[c.ones]) << c.power;
    EXPECT_EQ(d[1].image, assets.img_digit[c.tens]) << c.power;
    EXPECT_EQ(d[2].image, assets.img_digit[c.hundreds]) << c.power;
    EXPECT_EQ(d[0].x, 590);
    EXPECT_EQ(d[1].x, 579);
    EXPECT_EQ(d[2].x, 556);
    EXPECT_EQ(d[0].scale, small);
    EXPECT_EQ(d[1].scale, small);
    EXPECT_EQ(d[2].scale, 1.0);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(d[i].y, 280);
      EXPECT_EQ(d[i].angle, 0.0);
      EXPECT_EQ(d[i].transparent, 1);
    }
  }
}

TEST_F(HudTest, TextsInOrderWithTheGrazeGoalOfTheDifficulty) {
  const std::string white = std::to_string(assets.color_white);
  g.player.hp = 37;
  g.player.graze = 12;
  for (int difficulty : {0, 1}) {
    screen.calls.clear();
    g.difficulty = difficulty;
    draw_hud_text();
    // The power digits are images, so only the label and the dot of that row appear here.
    const std::vector<std::string> texts = screen.matching("DrawText");
    const std::vector<std::string> expected = {
        "DrawText 490 240 HP:37 " + white + " 0",
        "DrawText 490 271 Power: " + white + " 0",
        "DrawText 565 271 . " + white + " 0",
        difficulty == 0 ? "DrawText 490 300 Graze:12/100 " + white + " 0"
                        : "DrawText 490 300 Graze:12/500 " + white + " 0",
    };
    EXPECT_EQ(texts, expected);
  }
}

TEST_F(HudTest, HpBarSinksWithLostHpUsingSinglePrecisionFactors) {
  struct Case {
    int difficulty, hp, gauge_y, bar_y;
  };
  // The bar sinks by the lost HP times a factor, counted from 50 on difficulty 0 and from 80 on
  // difficulty 1, and the sum is cut to a whole pixel. On difficulty 1 an HP of 0 gives 80 x 1.88
  // + 327 = 477.4, so 477.
  const Case cases[] = {
      {0, 37, 327, 366},                     // 13 x 3.02 + 327 = 366.26
      {0, 50, 327, 327}, {0, 50, 474, 474},  // the slide-in moves the bar, not its frame
      {0, 0, 327, 477},  // 50 x 3.0199999809 = 150.99999..: 477, where 3.02 exactly gives 478
      {1, 80, 327, 327}, {1, 0, 327, 477},  {1, 30, 400, 493},  // 50 x 1.8799999952 = 93.9999999..
  };
  for (const Case& c : cases) {
    screen.calls.clear();
    g.difficulty = c.difficulty;
    g.player.hp = c.hp;
    g.hp_gauge_y = c.gauge_y;
    draw_hud_gauges();
    // The space after the name keeps the DrawImageRotated calls out.
    const std::vector<std::string> images = screen.matching("DrawImage ");
    // Bomb and life icons use the same call and may follow, but the bar and then its frame must
    // come first.
    ASSERT_GE(images.size(), 2u);
    EXPECT_EQ(images[0], "DrawImage 453 " + std::to_string(c.bar_y) + " " +
                             std::to_string(assets.img_gauge_hp) + " 1")
        << c.difficulty << " hp " << c.hp;
    EXPECT_EQ(images[1], "DrawImage 450 324 " + std::to_string(assets.img_gauge_hp_frame) + " 1");
  }
}

TEST_F(HudTest, BombAndSpareShipIconsStackUpward) {
  struct Case {
    int bombs, lives;
    std::vector<int> bomb_ys, life_ys;
  };
  // The lowest icon stands at 450 and each further one 30 higher, so five lives begin at 450 - 4 x
  // 30 = 330. The lists run from top to bottom because the order of drawing is compared too.
  const Case cases[] = {
      {0, 0, {}, {}},
      {1, 1, {450}, {450}},
      {2, 3, {420, 450}, {390, 420, 450}},
      {3, 5, {450}, {330, 360, 390, 420, 450}},  // only exactly two bombs show the upper icon
  };
  for (const Case& c : cases) {
    screen.calls.clear();
    g.player.bombs = c.bombs;
    g.player.lives = c.lives;
    draw_hud_gauges();
    std::vector<std::string> bombs, lives;
    for (int y : c.bomb_ys)
      bombs.push_back("DrawImage 466 " + std::to_string(y) + " " +
                      std::to_string(assets.img_gauge_bomb) + " 1");
    for (int y : c.life_ys)
      lives.push_back("DrawImage 496 " + std::to_string(y) + " " +
                      std::to_string(assets.img_gauge_life) + " 1");
    std::vector<std::string> drawn_bombs, drawn_lives;
    for (const std::string& call : screen.matching("DrawImage ")) {
      // Handles start at 1000, above the coordinates used here, and the spaces on both sides stop
      // a handle from matching inside a longer number.
      if (call.find(" " + std::to_string(assets.img_gauge_bomb) + " ") != std::string::npos)
        drawn_bombs.push_back(call);
      if (call.find(" " + std::to_string(assets.img_gauge_life) + " ") != std::string::npos)
        drawn_lives.push_back(call);
    }
    EXPECT_EQ(drawn_bombs, bombs) << c.bombs;
    EXPECT_EQ(drawn_lives, lives) << c.lives;
  }
}
