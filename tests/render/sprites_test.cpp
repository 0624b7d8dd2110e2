/*
 * Fills records of `g` by hand, runs the sprite drawing functions and checks which picture went
 * where, at what angle, scale and blend. `screen.centred` gives exact values for one sprite, while
 * `screen.calls` shows the order of draws and of the mode switches around them. Expected positions
 * are field coordinates plus (32, 16), the field's corner on the screen. Cases that share a test
 * also share `g`, so each sets again whatever it varies and clears the list it reads.
 */
#include "render/sprites.h"

#include <cmath>

#include "player/effects.h"
#include "render/render_test.h"
#include "shared/input.h"
#include "shared/preferences.h"
#include "shared/settings.h"

using SpritesTest = RenderTest;

namespace {
// A quarter turn in radians, which the drawing adds to a motion angle. The digits matter: the
// closest double to pi/2 is about 3.4e-15 smaller, some 15 steps of a double near 1.8, and
// EXPECT_DOUBLE_EQ accepts only 4.
constexpr double QUARTER = 1.5707963267949;
}

TEST_F(SpritesTest, EnemyIsDrawnAheadByItsVelocity) {
  struct Case {
    double vx, vy, drawn_x, drawn_y;
  };
  // With the field corner added, the enemy at (100, 50) rests at (132, 66). A velocity of (-1.5,
  // 3) then gives 130.5 and 69, so fractions must survive the drawing.
  const Case cases[] = {{0, 0, 132, 66}, {2, 0, 134, 66}, {-1.5, 3, 130.5, 69}};
  for (const Case& c : cases) {
    screen.centred.clear();
    g.enemy[4] = Enemy{};
    g.enemy[4].flag = 1;
    g.enemy[4].image = 2;
    g.enemy[4].dir_shown = 0;
    g.enemy[4].x = 100;
    g.enemy[4].y = 50;
    g.enemy[4].vx = c.vx;
    g.enemy[4].vy = c.vy;
    g.shake_dx = 7;  // enemies ignore the shake
    draw_enemies();
    ASSERT_EQ(screen.centred.size(), 1u) << c.vx;
    const CentredDraw& d = screen.centred[0];
    EXPECT_DOUBLE_EQ(d.x, c.drawn_x);
    EXPECT_DOUBLE_EQ(d.y, c.drawn_y);
    // `image` picks the row of the table and `dir_shown` the column.
    EXPECT_EQ(d.image, assets.img_enemy[2][0]);
    EXPECT_EQ(d.transparent, 1);
    EXPECT_EQ(d.mirror, 0);
  }
}

TEST_F(SpritesTest, OnlyFlagOneEnemiesAndItemsAreDrawn) {
  // A flag of 2 is not zero, so a plain test for non-zero would draw this enemy and the item
  // below.
  g.enemy[0].flag = 2;
  g.enemy[1].flag = 1;
  g.item[0].flag = 2;
  g.item[3].flag = 1;
  g.item[3].kind = 3;
  g.item[3].scale = 0.5;
  draw_enemies();
  draw_items();
  ASSERT_EQ(screen.centred.size(), 2u);
  EXPECT_EQ(screen.centred[0].image, assets.img_enemy[0][0]);
  EXPECT_EQ(screen.centred[1].image, assets.img_item[3]);
  EXPECT_DOUBLE_EQ(screen.centred[1].scale, 0.5);
}

// The boss's death shake moves the boss, its gauge and bullets, the ship, effects and items;
// enemies, enemy bullets and player shots stay where they are.
TEST_F(SpritesTest, ShakeMovesOnlyTheShakingLayers) {
  g.shake_dx = 5;
  g.shake_dy = -3;
  g.boss_active = 1;
  g.boss_draw_x = 100;
  g.boss_draw_y = 80;
  // One HP of 1000 leaves a gauge less than a pixel long, which is a single copy. It would stand
  // at (35, 18), and the shake takes it to (40, 15).
  g.boss_hp = 1;
  g.boss_hp_max = 1000;
  // The velocity must be zero here, as enemies are drawn ahead by it and that would look like a
  // shake.
  g.enemy[0] = {};
  g.enemy[0].flag = 1;
  g.enemy[0].x = 10;
  g.enemy[0].y = 20;
  g.player_shot[0].flag = 1;
  g.player_shot[0].x = 30;
  g.player_shot[0].y = 40;
  g.player.x = 50;
  g.player.y = 60;
  g.bullet_group[0].flag = 1;
  // The second number is the kind and the fourth the colour, so this bullet uses img_bullet[1][2].
  g.bullet_group[0].bullet[0] = {1, 1, 0, 2, 0, 0, 70.0, 80.0, 0.0, 0.0};
  g.boss_group.flag = 1;
  g.boss_group.bullet[0] = {1, 0, 0, 4, 0, 0, 90.0, 100.0, 0.0, 0.0};
  // An effect carries its picture in the record, so 4242 serves as a handle that can be looked up
  // later. The third number, 3, is the layer that draw_effects(3) asks for.
  g.effect[0] = {1, 0, 3, 4242, 1, 255, 110.0, 120.0, 1.0, 0.0};
  g.item[0] = {1, 0, 0, 0.0, 130.0, 140.0, 1.0};

  graph_boss();
  draw_enemies();
  draw_player_shots();
  draw_ship();
  draw_bullets();
  draw_effects(3);
  draw_items();

  struct Case {
    int image;
    double field_x, field_y;
    bool shakes;
  };
  // Each layer is found again by its picture, so no two rows may share one.
  const Case cases[] = {
      {assets.img_boss, 100, 80, true},
      {assets.img_enemy[0][0], 10, 20, false},
      {assets.img_shot, 30, 40, false},
      {assets.img_ship[0], 50, 60, true},
      {assets.img_bullet[1][2], 70, 80, false},
      {assets.img_bullet[0][4], 90, 100, true},
      {4242, 110, 120, true},
      {assets.img_item[0], 130, 140, true},
  };
  for (const Case& c : cases) {
    const std::vector<CentredDraw> drawn = screen.of_image(c.image);
    ASSERT_EQ(drawn.size(), 1u) << c.image;
    const double dx = c.shakes ? 5 : 0, dy = c.shakes ? -3 : 0;
    EXPECT_DOUBLE_EQ(drawn[0].x, c.field_x + 32 + dx) << c.image;
    EXPECT_DOUBLE_EQ(drawn[0].y, c.field_y + 16 + dy) << c.image;
  }
  // The gauge's single copy shakes too.
  EXPECT_EQ(screen.matching("DrawImage ").back(),
            "DrawImage 40 15 " + std::to_string(assets.img_boss_hp) + " 0");
}

TEST_F(SpritesTest, BossGaugeIsOneCopyPerPixelOfRemainingHp) {
  struct Case {
    int hp, hp_max, spell, copies;
  };
  // A copy is drawn for each whole i below the length, starting at 0, so a part of a pixel still
  // adds one. Zero or negative HP gives no copies, and the spell flag changes the picture but not
  // the length.
  const Case cases[] = {
      {1000, 1000, 0, 377},  // 376.32: i = 0..376
      {500, 1000, 0, 189},   // 188.16: i = 0..188
      {500, 1000, 1, 189},  {0, 1000, 0, 0}, {-30, 1000, 0, 0},
  };
  g.boss_active = 1;
  // The flag is looked up by phase, so this index must match the boss_spell_flag entry set in the
  // loop.
  g.boss_phase = 3;
  for (const Case& c : cases) {
    screen.calls.clear();
    g.boss_hp = c.hp;
    g.boss_hp_max = c.hp_max;
    g.boss_spell_flag[3] = c.spell;
    graph_boss();
    const int gauge = c.spell ? assets.img_boss_hp_card : assets.img_boss_hp;
    const std::vector<std::string> copies = screen.matching("DrawImage ");
    ASSERT_EQ(int(copies.size()), c.copies) << c.hp << " spell " << c.spell;
    for (int i = 0; i < c.copies; ++i) {
      // Copies run left to right from x = 35, so a full gauge ends at 35 + 376 = 411. ASSERT stops
      // at the first wrong copy instead of reporting hundreds.
      ASSERT_EQ(copies[i],
                "DrawImage " + std::to_string(35 + i) + " 18 " + std::to_string(gauge) + " 0");
    }
  }
}

TEST_F(SpritesTest, BossWithZeroMaximumHpIsDrawnWithoutGaugeAndReported) {
  g.boss_active = 1;
  g.boss_hp = 10;
  // The gauge length divides by this maximum, so zero has to be caught first. The boss itself is
  // still drawn, and the debug text reports a division by zero.
  g.boss_hp_max = 0;
  graph_boss();
  EXPECT_EQ(screen.of_image(assets.img_boss).size(), 1u);
  EXPECT_EQ(screen.count("DrawImage "), 0);
  EXPECT_EQ(screen.matching("DebugText"),
            std::vector<std::string>{"DebugText graph_boss内0割り\n"});
}

TEST_F(SpritesTest, InactiveBossDrawsNothing) {
  // A zero maximum would be reported for an active boss, so the empty call list also shows that
  // the activity check comes first.
  g.boss_hp_max = 0;
  graph_boss();
  EXPECT_TRUE(screen.calls.empty());
}

TEST_F(SpritesTest, BulletUsesItsKindAndColourCellAndPointsAlongItsMotion) {
  g.bullet_group[7].flag = 2;  // owner gone: its bullets still show
  // Kind 2 and colour 3 select the cell. The 5 between them must have no effect on the picture.
  g.bullet_group[7].bullet[12] = {1, 2, 5, 3, 0, 0, 200.0, 150.0, 0.25, 3.0};
  g.bullet_group[8].flag = 0;  // a closed group is skipped even with a stale bullet
  g.bullet_group[8].bullet[0] = {1, 0, 0, 0, 0, 0, 0.0, 0.0, 0.0, 0.0};
  g.bullet_group[9].flag = 1;
  g.bullet_group[9].bullet[0] = {0, 1, 0, 1, 0, 0, 0.0, 0.0, 0.0, 0.0};  // free slot
  draw_bullets();
  ASSERT_EQ(screen.centred.size(), 1u);
  const CentredDraw& d = screen.centred[0];
  EXPECT_EQ(d.image, assets.img_bullet[2][3]);
  EXPECT_DOUBLE_EQ(d.x, 232);
  EXPECT_DOUBLE_EQ(d.y, 166);
  EXPECT_DOUBLE_EQ(d.angle, 0.25 + QUARTER);
  // Bilinear sampling for the bullets only, switched once around all of them.
  const std::vector<std::string> expected = {"SetFilterMode 1", screen.calls[1], "SetFilterMode 0"};
  // The middle call is copied from the log because its values were checked above; this comparison
  // fixes the number of calls and their order.
  EXPECT_EQ(screen.calls, expected);
}

TEST_F(SpritesTest, BossBulletsFollowEnemyBulletsAndOnlyWhileTheBossGroupIsOpen) {
  // Slots 899 here and 2499 in the boss group show that the scan reaches that far and does not
  // stop at the empty slots before them.
  g.bullet_group[29].flag = 1;
  g.bullet_group[29].bullet[899] = {1, 3, 0, 0, 0, 0, 1.0, 1.0, 0.0, 0.0};
  // The bullet is live but its group is still closed, so the first draw must leave it out.
  g.boss_group.bullet[2499] = {1, 1, 0, 4, 0, 0, 2.0, 2.0, 0.0, 0.0};
  draw_bullets();
  EXPECT_EQ(screen.centred.size(), 1u);

  screen.centred.clear();
  g.boss_group.flag = 1;
  draw_bullets();
  ASSERT_EQ(screen.centred.size(), 2u);
  EXPECT_EQ(screen.centred[0].image, assets.img_bullet[3][0]);
  EXPECT_EQ(screen.centred[1].image, assets.img_bullet[1][4]);
}

TEST_F(SpritesTest, PlayerShotsTurnAlongTheirAngle) {
  // An angle of -QUARTER points up the screen, and the added quarter turn brings it to 0. Slot 5
  // has flag 0 and must be skipped.
  g.player_shot[2] = {1, 20, 3, 100.0, 200.0, -QUARTER, 20.0};
  g.player_shot[5] = {0, 20, 3, 1.0, 1.0, 0.0, 20.0};
  draw_player_shots();
  ASSERT_EQ(screen.centred.size(), 1u);
  EXPECT_EQ(screen.centred[0].image, assets.img_shot);
  EXPECT_DOUBLE_EQ(screen.centred[0].x, 132);
  EXPECT_DOUBLE_EQ(screen.centred[0].y, 216);
  // Near zero a tolerance of 4 double steps is almost nothing, so a fixed margin is used.
  EXPECT_NEAR(screen.centred[0].angle, 0.0, 1e-12);  // a shot flying up is drawn unturned
}

// While the ship blinks it is shown on even counts only, but the slow-mode marks turn in every
// frame, from either the pad's slow button or Left Shift.
TEST_F(SpritesTest, SlowMarksShowEvenWhileTheShipBlinksOut) {
  // The setting is a bit number: button 9 is held when the pad word contains 1 << 9.
  config.pad.slow = 9;
  struct Case {
    int invincible, pad_word, lshift;
    bool ship, marks;
    bool always = false;  // the player asked for them all the time (Options > Display)
  };
  // Odd counts hide the ship and even ones, 0 included, show it. Left Shift holds a count, so 5
  // must work as well as 1.
  const Case cases[] = {
      {0, 0, 0, true, false},
      {1, 0, 0, false, false},
      {3, 0, 1, false, true},
      {4, 0, 5, true, true},
      {7, 1 << 9, 0, false, true},
      {7, 1 << 8, 0, false, false},  // another button is not the slow button
      {0, 0, 0, true, true, true},
      {1, 0, 0, false, true, true},
  };
  g.player.x = 192;
  g.player.y = 336;
  g.player.image = 3;
  // The marks turn once in 120 frames, so frame 510 is 30 frames into its turn: 30 / 120 of a
  // circle. The four full turns must be dropped, or the angles would miss the plain quarter
  // expected below.
  g.global_frame = 120 * 4 + 30;  // a quarter of the marks' turn
  for (const Case& c : cases) {
    screen.centred.clear();
    g.player.invincible = c.invincible;
    screen.pad_alone = c.pad_word;
    g.key_hold[KEY_LSHIFT] = c.lshift;
    preferences.readability.always_show_hitbox = c.always;
    draw_ship();
    // Set back before the checks, because a failing ASSERT leaves the test at once and would skip
    // a reset placed after it.
    preferences.readability.always_show_hitbox = false;
    EXPECT_EQ(screen.of_image(assets.img_ship[3]).size(), c.ship ? 1u : 0u) << c.invincible;
    const std::vector<CentredDraw> marks = screen.of_image(assets.img_hit_mark);
    ASSERT_EQ(marks.size(), c.marks ? 2u : 0u) << c.invincible;
    if (!c.marks) continue;
    EXPECT_NEAR(marks[0].angle, QUARTER, 1e-12);
    // The second mark turns the opposite way at the same speed.
    EXPECT_NEAR(marks[1].angle, -QUARTER, 1e-12);
    for (const CentredDraw& m : marks) {
      EXPECT_DOUBLE_EQ(m.x, 224);
      EXPECT_DOUBLE_EQ(m.y, 352);
    }
  }
}

TEST_F(SpritesTest, EffectsOfOneLayerSwitchBlendingAroundThemselves) {
  g.effect[0] = {1, 0, 0, 501, 1, 200, 10.0, 10.0, 1.5, 0.5};  // additive
  g.effect[1] = {1, 0, 1, 502, 2, 255, 20.0, 20.0, 2.0, 0.0};  // other layer
  // The negative alpha and the zero scale must reach the platform unchanged, and the effect is
  // still drawn.
  g.effect[2] = {1, 0, 0, 503, 2, -25, 30.0, 30.0, 0.0, 0.0};  // alpha
  g.effect[3] = {1, 0, 0, 504, 0, 255, 40.0, 40.0, 1.0, 0.0};  // unblended
  g.effect[4] = {0, 0, 0, 505, 1, 255, 50.0, 50.0, 1.0, 0.0};  // free
  draw_effects(0);
  const std::vector<std::string> expected = {
      "SetBlendMode 2 200",
      "DrawImageRotatedF 42.000 26.000 1.5000 0.5000 501 1 0",
      "SetBlendMode 0 0",
      "SetBlendMode 1 -25",
      "DrawImageRotatedF 62.000 46.000 0.0000 0.0000 503 1 0",
      "SetBlendMode 0 0",
      "DrawImageRotatedF 72.000 56.000 1.0000 0.0000 504 1 0",
  };
  // The numbers cross over: blend 1 in the record becomes platform mode 2, and 2 becomes mode 1.
  // Each blended effect returns to mode 0 by itself, so the unblended one needs no switch.
  EXPECT_EQ(screen.calls, expected);
}

// Less flashing: the shaking layers move a quarter as far and the bomb's picture is a third as
// opaque; the sparks and the record's own offsets stay as play set them.
TEST_F(SpritesTest, ReducedFlashingSoftensTheShakeAndTheBombFlashOnly) {
  g.shake_dx = 10;
  g.shake_dy = -7;
  g.player.x = 50;
  g.player.y = 60;
  g.effect[0] = {1, 0, EFFECT_BOMB, 601, EFFECT_BLEND_ALPHA, 255, 20.0, 20.0, 1.0, 0.0};
  g.effect[1] = {1, 0, EFFECT_BOSS_SPARK, 602, EFFECT_BLEND_ADD, 200, 20.0, 20.0, 1.0, 0.0};
  struct Case {
    bool reduced;
    double ship_x, ship_y;
    std::string bomb_blend, spark_blend;  // the platform's modes: 1 alpha, 2 additive
  };
  // Unreduced, the ship is at 50 + 32 + 10 = 92 and 60 + 16 - 7 = 69. Reduced, the offsets are
  // whole numbers cut towards zero, 10 / 4 = 2 and -7 / 4 = -1, giving 84 and 75. The bomb's alpha
  // becomes 255 / 3 = 85.
  const Case cases[] = {
      {false, 92, 69, "SetBlendMode 1 255", "SetBlendMode 2 200"},
      {true, 84, 75, "SetBlendMode 1 85", "SetBlendMode 2 200"},
  };
  for (const Case& c : cases) {
    screen.calls.clear();
    screen.centred.clear();
    preferences.readability.reduce_flashing = c.reduced;
    draw_ship();
    draw_effects(EFFECT_BOMB);
    draw_effects(EFFECT_BOSS_SPARK);
    preferences.readability.reduce_flashing = false;
    const std::vector<CentredDraw> ship = screen.of_image(assets.img_ship[0]);
    ASSERT_EQ(ship.size(), 1u);
    EXPECT_DOUBLE_EQ(ship[0].x, c.ship_x) << c.reduced;
    EXPECT_DOUBLE_EQ(ship[0].y, c.ship_y) << c.reduced;
    EXPECT_EQ(screen.matching("SetBlendMode"),
              (std::vector<std::string>{c.bomb_blend, "SetBlendMode 0 0", c.spark_blend,
                                        "SetBlendMode 0 0"}))
        << c.reduced;
    // The softening may only touch what is drawn; writing it back would shrink the shake again on
    // every frame.
    EXPECT_EQ(g.shake_dx, 10);
    EXPECT_EQ(g.shake_dy, -7);
  }
}

// Outlined, every bullet's dark rim comes first, all of them, then the bullets at the frame's
// brightness (dimmed during the hit window).
TEST_F(SpritesTest, OutlinedBulletsDrawEveryRimBlackBeforeAnyBullet) {
  g.bullet_group[0].flag = 1;
  g.bullet_group[0].bullet[0] = {1, 1, 0, 2, 0, 0, 70.0, 80.0, 0.0, 0.0};
  g.boss_group.flag = 1;
  g.boss_group.bullet[0] = {1, 0, 0, 4, 0, 0, 90.0, 100.0, 0.0, 0.0};
  const std::string enemy = std::to_string(assets.img_bullet[1][2]);
  const std::string boss = std::to_string(assets.img_bullet[0][4]);
  // The second value shows that the brightness after the rims comes from `bright_level` and is not
  // simply reset to 255.
  for (int bright : {255, 80}) {
    screen.calls.clear();
    g.bright_level = bright;
    preferences.readability.outline_bullets = true;
    draw_bullets();
    preferences.readability.outline_bullets = false;
    const std::string back = std::to_string(bright);
    // A rim is the same picture at 1.3 times the size with brightness 0. With all rims drawn
    // first, none can cover a neighbouring bullet. The filter is switched once around both passes,
    // and the brightness is restored before the second.
    const std::vector<std::string> expected = {
        "SetFilterMode 1",
        "SetDrawBrightness 0 0 0",
        "DrawImageRotatedF 102.000 96.000 1.3000 1.5708 " + enemy + " 1 0",
        "DrawImageRotatedF 122.000 116.000 1.3000 1.5708 " + boss + " 1 0",
        "SetDrawBrightness " + back + " " + back + " " + back,
        "DrawImageRotatedF 102.000 96.000 1.0000 1.5708 " + enemy + " 1 0",
        "DrawImageRotatedF 122.000 116.000 1.0000 1.5708 " + boss + " 1 0",
        "SetFilterMode 0",
    };
    EXPECT_EQ(screen.calls, expected) << bright;
  }
}
