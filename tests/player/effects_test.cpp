/*
 * Steps the effect table and the bursts that feed it, and compares counts, images, scale and alpha
 * with worked values. effects_step first moves the bursts on, which put sparks into free slots of
 * g.effect, and then ages the effects. Hit sparks also depend on the player's state and count, so
 * their tests run player_update or player_frame between steps. The last test follows the HP gauge,
 * whose position comes from g.stage_frame.
 */
#include "player/effects.h"

#include <vector>

#include "player_fixture.h"

namespace {

class EffectsTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // Each animation cell gets its own image number, so the image of a placed effect tells its
    // cell: 103 is cell 3 of the small set.
    for (int i = 0; i < HIT_EFFECT_CELLS; ++i) assets.img_hit_effect[i] = 100 + i;
    for (int i = 0; i < HIT_EFFECT_BIG_CELLS; ++i) assets.img_hit_effect_big[i] = 200 + i;
  }
  // Images of the effects placed by one effects step, in slot order.
  std::vector<int> step_and_collect_new() {
    bool live_before[EFFECT_MAX];
    for (int i = 0; i < EFFECT_MAX; ++i) live_before[i] = g.effect[i].flag != 0;
    effects_step();
    std::vector<int> placed;
    for (int i = 0; i < EFFECT_MAX; ++i)
      if (!live_before[i] && g.effect[i].flag != 0) placed.push_back(g.effect[i].image);
    return placed;
  }
};

TEST_F(EffectsTest, EnemyBurstPlacesEightSparksEverySecondFrame) {
  place_enemy(2, 120, 80, 0);
  enemy_burst_start(2);
  std::vector<int> frames, images;
  int frames_live = 0;
  for (int frame = 0; frame < 30; ++frame) {
    for (int image : step_and_collect_new()) {
      frames.push_back(frame);
      images.push_back(image);
    }
    if (frame == 0) {
      EXPECT_EQ(g.effect[0].cnt, 1) << "a burst's spark is updated in the frame it is placed";
    }
    if (g.enemy_burst[0].flag != 0) ++frames_live;
  }
  // Even counts from 0 to 14 each place one spark, using cell count / 2; the burst then runs on
  // for a few updates without placing more.
  EXPECT_EQ(frames, (std::vector<int>{0, 2, 4, 6, 8, 10, 12, 14}));
  EXPECT_EQ(images, (std::vector<int>{100, 101, 102, 103, 104, 105, 106, 107}));
  EXPECT_EQ(frames_live, 17) << "the burst is freed in its 18th update";
  EXPECT_EQ(g.effect[0].x, 120);
  EXPECT_EQ(g.effect[0].y, 80);
}

TEST_F(EffectsTest, BossBurstPlacesThirtySparks) {
  g.boss_x = 190;
  g.boss_y = 110;
  boss_burst_start();
  std::vector<int> images;
  int updates = 0;
  while (g.boss_burst[0].flag != 0 && updates < 100) {
    for (int image : step_and_collect_new()) images.push_back(image);
    ++updates;
  }
  EXPECT_EQ(updates, 62);
  ASSERT_EQ(images.size(), 30u);
  // Integer division spreads 20 cells over 30 sparks: sparks 0 and 1 use cell 0, spark 2 uses cell
  // 1, spark 3 uses cell 2, and spark 29 uses cell 19.
  for (int k = 0; k < 30; ++k) EXPECT_EQ(images[k], 200 + 2 * k / 3) << "spark " << k;
  EXPECT_EQ(g.effect[29].kind, EFFECT_BOSS_SPARK);
}

TEST_F(EffectsTest, BurstTablesFullDropTheBurst) {
  for (Burst& b : g.enemy_burst) b = Burst{1, 100, 0, 0};
  place_enemy(0, 50, 50, 0);
  enemy_burst_start(0);
  for (const Burst& b : g.enemy_burst) EXPECT_EQ(b.cnt, 100);
}

TEST_F(EffectsTest, FullEffectTableDropsSparksButTheBurstGoesOn) {
  // Bomb pictures fill the table because they outlast the 7 steps of this test, so no slot frees
  // up by itself.
  for (Effect& e : g.effect) e = Effect{1, 0, EFFECT_BOMB, 0, 2, 255, 0, 0, 0.5, 0};
  place_enemy(0, 50, 50, 0);
  enemy_burst_start(0);
  for (int frame = 0; frame < 5; ++frame) EXPECT_TRUE(step_and_collect_new().empty());
  EXPECT_EQ(g.enemy_burst[0].cnt, 5);
  g.effect[3].flag = 0;  // a slot frees up: the next even count places its spark there
  effects_step();
  EXPECT_EQ(g.effect[3].flag, 0) << "count 5 is odd";
  // At count 6 the burst uses cell 3. The sparks of counts 0, 2 and 4 found no slot and are not
  // made up for.
  effects_step();
  EXPECT_EQ(g.effect[3].kind, EFFECT_ENEMY_SPARK);
  EXPECT_EQ(g.effect[3].image, 103);
}

TEST_F(EffectsTest, LifetimeByKind) {
  // Scale grows by a fixed amount per update, for the enemy spark 20 * 0.08 = 1.6. Its alpha loses
  // 25 in each of 10 updates and ends at 5; the boss spark fades for 50 updates, and its alpha
  // runs on below 0 to -995.
  struct Case {
    int kind;
    int updates_live;  // updates after which it is still live; the next one frees it
    double scale_end;
    int alpha_end;
  } cases[] = {
      {EFFECT_ENEMY_SPARK, 20, 1.6, 5},
      {EFFECT_BOSS_SPARK, 60, 4.8, 255 - 50 * 25},
      {EFFECT_BOMB, 29, 0.5 + 29 * 0.17, 255},
      {EFFECT_HIT_SPARK, 11, 11 * 0.12, 255 - 5 * 42},
  };
  for (const Case& c : cases) {
    SetUp();
    g.player.state = 1;  // keeps hit sparks alive
    g.player.cnt = 1;    // odd: no new hit sparks
    Effect& e = g.effect[0];
    e = Effect{1, 0, c.kind, 0, 1, 255, 0, 0, c.kind == EFFECT_BOMB ? 0.5 : 0.0, 0};
    for (int i = 0; i < c.updates_live; ++i) effects_step();
    EXPECT_EQ(e.flag, 1) << "kind " << c.kind;
    EXPECT_NEAR(e.scale, c.scale_end, 1e-9) << "kind " << c.kind;
    EXPECT_EQ(e.alpha, c.alpha_end) << "kind " << c.kind;
    effects_step();
    EXPECT_EQ(e.flag, 0) << "kind " << c.kind;
  }
}

TEST_F(EffectsTest, HitSparksFollowTheWindow) {
  // Over one hit window six sparks are placed, on the hit frame and every second frame after.
  g.player.x = 100;
  g.player.y = 200;
  g.player.state = 1;
  g.player.cnt = 0;
  int placed = 0;
  for (int frame = 0; frame < 14; ++frame) {
    // Frame 0 is the hit itself, so the player's count is still 0 there. Sparks then come at
    // counts 0, 2, 4, 6, 8 and 10, before the window closes.
    if (frame > 0) player_update();
    for (int image : step_and_collect_new()) {
      ++placed;
      EXPECT_GE(image, 100);
      EXPECT_LE(image, 107);
    }
  }
  EXPECT_EQ(placed, 6);
  EXPECT_EQ(g.player.state, 2);
  // The last spark is only a few updates old here and could live for 11, so it is the end of the
  // window that frees it.
  EXPECT_EQ(live_effects(EFFECT_HIT_SPARK), 0) << "all end with the window";
}

TEST_F(EffectsTest, BombRescueEndsHitSparksInTheSameFrame) {
  g.player.x = 100;
  g.player.y = 200;
  g.player.state = 1;
  g.player.cnt = 0;
  effects_step();
  player_frame();
  player_frame();
  ASSERT_EQ(live_effects(EFFECT_HIT_SPARK), 2);
  hold_pad(config.pad.bomb);
  player_frame();
  EXPECT_EQ(g.player.state, 0);
  EXPECT_EQ(live_effects(EFFECT_HIT_SPARK), 0);
  EXPECT_EQ(live_effects(EFFECT_BOMB), 1) << "the bomb step fired the bomb in the rescue frame";
  for (const Effect& e : g.effect) {
    if (e.kind != EFFECT_BOMB) continue;
    EXPECT_EQ(e.cnt, 0) << "the bomb picture's first update is next frame";
  }
  EXPECT_EQ(g.player.bombs, 1);
  EXPECT_EQ(g.player.invincible, 1);
}

TEST_F(EffectsTest, UnknownKindReportsEveryFrameAndStays) {
  g.effect[4] = Effect{1, 0, 2, 0, 1, 255, 0, 0, 0, 0};
  effects_step();
  effects_step();
  EXPECT_EQ(fake.count("DebugText effect設定エラー\n"), 2);
  EXPECT_EQ(g.effect[4].flag, 1);
  EXPECT_EQ(g.effect[4].cnt, 0);
}

TEST_F(EffectsTest, HpGaugeSlidesIn) {
  g.hp_gauge_y = 0;
  int y_at[121] = {};
  for (g.stage_frame = 1; g.stage_frame <= 120; ++g.stage_frame) {
    field_late_update();
    y_at[g.stage_frame] = g.hp_gauge_y;
  }
  // The position is 477 - 3 * frame up to frame 50, which gives 327, and it rests there. The 0 set
  // at the start has no influence.
  EXPECT_EQ(y_at[1], 474);
  EXPECT_EQ(y_at[2], 471);
  EXPECT_EQ(y_at[49], 330);
  for (int frame = 50; frame <= 120; ++frame) EXPECT_EQ(y_at[frame], 327) << frame;
}

}  // namespace
