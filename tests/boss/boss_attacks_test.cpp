#include <algorithm>
#include <cmath>
#include <vector>

#include "boss/attacks.h"
#include "boss/movement.h"
#include "boss_fixture.h"
#include "enemy/bullet_patterns.h"
#include "shared/random.h"

namespace {

constexpr double QUARTER = 0.78539816339745;

// One attacking frame as the boss step runs it: the attack, then the bullets' move.
void attack_frame(int phase) {
  boss_attack[phase]();
  boss_bullets_move();
}

}  // namespace

TEST_F(BossTest, WhatEachAttackFiresOnGivenClockValues) {
  struct Case {
    int phase;
    int difficulty;
    int t;
    int placed;
  };
  const Case cases[] = {
      // attack 0: nothing at t = 0; ring every 30, fan for 150 of 300, pairs for 240 of 300
      {0, 0, 0, 0},
      {0, 0, 30, 20 + 10 + 4},
      {0, 0, 150, 20 + 4},
      {0, 0, 245, 0},
      {0, 0, 270, 20},
      {0, 0, 305, 10 + 4},
      // attack 1: nothing at t = 0; mod 300 bounds are inclusive
      {1, 0, 0, 0},
      {1, 0, 150, 60 + 60},
      {1, 0, 160, 0},
      {1, 0, 240, 10},
      {1, 0, 250, 60},
      {1, 0, 300, 60 + 60 + 10},
      // attack 2: the streams fire at once, the ring waits until t = 30
      {2, 0, 0, 2},
      {2, 0, 4, 0},
      {2, 0, 40, 20},
      {2, 0, 80, 2 + 20},
      {2, 0, 81, 0},
      {2, 0, 120, 0},
      // attack 3: every third frame from t = 0
      {3, 0, 0, 10},
      {3, 0, 1, 0},
      {3, 1, 3, 10},
      // attack 4: risers every 180 frames, ring pairs at u = 80..160 in steps of 10
      {4, 0, 0, 2},
      {4, 0, 70, 0},
      {4, 0, 75, 0},
      {4, 0, 80, 40},
      {4, 0, 160, 40},
      {4, 0, 170, 0},
      {4, 0, 260, 40},
      // attack 5: pair stream four frames of six and 25-way rings every 9, both for r <= 100
      {5, 0, 0, 2 + 25},
      {5, 0, 4, 0},
      {5, 0, 9, 2 + 25},
      {5, 0, 99, 2 + 25},
      {5, 0, 102, 0},
      {5, 0, 160, 2 + 25},
      // attack 6: every even t > 0
      {6, 0, 0, 0},
      {6, 0, 2, 5},
      {6, 0, 3, 0},
      {6, 1, 2, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "attack " << c.phase << " t " << c.t);
    attacking_in(c.phase);
    g.difficulty = c.difficulty;
    g.boss_group.cnt = c.t;
    boss_attack[c.phase]();
    EXPECT_EQ(live_bullets(), c.placed);
  }
}

TEST_F(BossTest, AttackOneTurnsBulletsOfAgeNinetyByState) {
  struct Case {
    int state;
    int cnt;
    double turn;
  };
  const Case cases[] = {{0, 90, QUARTER}, {1, 90, -QUARTER}, {2, 90, 0}, {0, 89, 0}, {1, 91, 0}};
  attacking_in(1);
  g.boss_group.cnt = 1;  // fires nothing
  for (int i = 0; i < 5; i++) place(i, cases[i].state, 100, 100, 1.0, 1.0, cases[i].cnt);
  boss_attack[1]();
  for (int i = 0; i < 5; i++) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(g.boss_group.bullet[i].angle, 1.0 + cases[i].turn, 1e-12);
  }
}

TEST_F(BossTest, AttackOneRingsFiredAtOneFiftySplitAtTwoForty) {
  attacking_in(1);
  g.boss_group.cnt = 150;
  attack_frame(1);
  // Slots 0..29: the state-0 ring at the ship; 30..59: its state-1 twin. The middle bullets fly
  // straight at the ship and stay on the field.
  const Bullet& b0 = g.boss_group.bullet[15];
  const Bullet& b1 = g.boss_group.bullet[45];
  const double a0 = b0.angle;
  const double a1 = b1.angle;
  ASSERT_NEAR(a0, a1, 1e-12);
  while (g.boss_group.cnt < 240) attack_frame(1);
  EXPECT_EQ(b0.angle, a0);
  EXPECT_EQ(b0.cnt, 90);
  EXPECT_EQ(b1.state, 1);
  attack_frame(1);
  EXPECT_NEAR(b0.angle, a0 + QUARTER, 1e-12);
  EXPECT_NEAR(b1.angle, a1 - QUARTER, 1e-12);
}

TEST_F(BossTest, AttackTwoStreamsReboundOffTheirOwnWallAndTheTop) {
  struct Case {
    int state;
    double x, y;
    double angle_out;  // for angle 3.0 in
  };
  const Case cases[] = {
      {0, 8.9, 200, PI - 3.0}, {0, 9.0, 200, 3.0},  // exactly on the line does not rebound
      {0, 376, 200, 3.0},                           // the left stream leaves through the right wall
      {1, 376, 200, PI - 3.0}, {1, 375, 200, 3.0},
      {1, 8, 200, 3.0},        {0, 200, 8, PI2 - 3.0},
      {1, 200, 8, PI2 - 3.0},  {0, 8, 8, PI2 - (PI - 3.0)},  // wall first, then the top
      {0, 200, 447, 3.0},                                    // no floor
      {2, 8, 8, 3.0},                                        // the aimed rings never rebound
  };
  attacking_in(2);
  g.boss_group.cnt = 4;  // fires nothing
  const int n = sizeof cases / sizeof cases[0];
  for (int i = 0; i < n; i++) place(i, cases[i].state, cases[i].x, cases[i].y, 3.0, 1.0, 10);
  boss_attack[2]();
  for (int i = 0; i < n; i++) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(g.boss_group.bullet[i].angle, cases[i].angle_out, 1e-12);
  }
}

TEST_F(BossTest, AttackTwoOnHardDrawsItsStreamWindowEveryFrame) {
  attacking_in(2);
  g.difficulty = 1;
  bool open_late = false, closed_early = false;
  for (int t = 96; t <= 155; t++) {
    SCOPED_TRACE(t);
    // What this frame's draw will be, from a copy of the generator.
    const uint64_t rng = g.rng_state;
    const int n = 100 + RandomInt(50);
    const uint64_t after_one_draw = g.rng_state;
    g.rng_state = rng;
    boss_group_clear();
    g.boss_group.cnt = t;
    boss_attack[2]();
    EXPECT_EQ(g.rng_state, after_one_draw);
    const bool open = t % 6 < 4 && t <= n;
    EXPECT_EQ(live_bullets(), open ? 2 : 0);
    open_late |= open && t > 100;
    closed_early |= !open && t % 6 < 4 && t < 150;
  }
  EXPECT_TRUE(open_late);  // the window reached past the normal one at least once
  EXPECT_TRUE(closed_early);

  g.difficulty = 0;
  const uint64_t rng = g.rng_state;
  boss_attack[2]();
  EXPECT_EQ(g.rng_state, rng);  // normal never draws
}

TEST_F(BossTest, AttackTwoMovesBetweenItsTwoPoints) {
  struct Case {
    int t;
    int moving;
    double tx;
  };
  const Case cases[] = {{180, 1, 132}, {359, 1, 264}, {540, 1, 132}, {181, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    attacking_in(2);
    g.boss_group.cnt = c.t;
    boss_attack[2]();
    EXPECT_EQ(g.boss_moving, c.moving);
    if (c.moving == 0) continue;
    for (int i = 0; i < 80; i++) boss_move_step();
    EXPECT_NEAR(g.boss_x, c.tx, 0.1);
    EXPECT_NEAR(g.boss_y, 80, 0.1);
  }
}

TEST_F(BossTest, AttackFourRemovesRisersAtTheTopAndBurstsThere) {
  struct Case {
    int state;
    double y;
    bool kept;
  };
  const Case cases[] = {
      {1, 150, false}, {2, 149, false}, {1, 150.5, true}, {2, 151, true}, {0, 100, true}};
  attacking_in(4);
  g.boss_group.cnt = 1;  // fires nothing
  for (int i = 0; i < 5; i++) place(i, cases[i].state, 62, cases[i].y, 1.0, 0, 10).grazed = 1;
  boss_attack[4]();
  for (int i = 0; i < 5; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(g.boss_group.bullet[i].flag, cases[i].kept ? 1 : 0);
    EXPECT_EQ(g.boss_group.bullet[i].grazed, cases[i].kept ? 1 : 0);
  }

  // A riser from the bottom edge is gone in the frame after it reached y = 148 at age 75.
  attacking_in(4);
  attack_frame(4);
  EXPECT_EQ(g.boss_moving, 1);  // on its way to the left point
  const Bullet& riser = g.boss_group.bullet[0];
  ASSERT_EQ(riser.state, 1);
  ASSERT_NEAR(riser.x, 62, 1e-9);
  while (g.boss_group.cnt < 75) attack_frame(4);
  EXPECT_EQ(riser.flag, 1);
  EXPECT_EQ(riser.cnt, 75);
  EXPECT_NEAR(riser.y, 148, 1e-9);
  attack_frame(4);
  EXPECT_EQ(riser.flag, 0);

  // The burst rings come from where the risers vanished.
  std::vector<int> burst_times;
  for (int t = 0; t < 180; t++) {
    boss_group_clear();
    g.boss_group.cnt = t;
    boss_attack[4]();
    const Bullet& first = g.boss_group.bullet[0];
    if (first.flag == 1 && first.state == 0) {
      EXPECT_EQ(first.x, 62);
      EXPECT_EQ(first.y, 150);
      EXPECT_EQ(g.boss_group.bullet[20].x, 334);
      burst_times.push_back(t);
    }
  }
  EXPECT_EQ(burst_times, (std::vector<int>{80, 90, 100, 110, 120, 130, 140, 150, 160}));
}

TEST_F(BossTest, AttackFiveStopsItsStreamAtFortyAndDartsAtSixty) {
  struct Case {
    int state;
    int cnt;
    double speed_out;
    double angle_out;
  };
  // The player is at (200, 200); each bullet sits at (100, 100) with speed 3 and angle 1.
  const Case cases[] = {
      {1, 40, 0.0, 1.0}, {1, 60, 6.0, M_PI / 4}, {1, 39, 3.0, 1.0},
      {1, 61, 3.0, 1.0}, {0, 40, 3.0, 1.0},      {0, 60, 3.0, 1.0},
  };
  attacking_in(5);
  g.player.x = 200;
  g.player.y = 200;
  g.boss_group.cnt = 120;  // r = 120 fires nothing
  const int n = sizeof cases / sizeof cases[0];
  for (int i = 0; i < n; i++) place(i, cases[i].state, 100, 100, 1.0, 3.0, cases[i].cnt);
  boss_attack[5]();
  for (int i = 0; i < n; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(g.boss_group.bullet[i].speed, cases[i].speed_out);
    EXPECT_NEAR(g.boss_group.bullet[i].angle, cases[i].angle_out, 1e-12);
  }
}

TEST_F(BossTest, AttackSixSpraysItsListPerDifficulty) {
  struct Case {
    int difficulty;
    std::vector<double> speeds;
    std::vector<int> colors;  // after the first move; -2 stands for the drawn colour c
  };
  const Case cases[] = {
      {0, {5.0, 5.0, 5.0, 5.0, 5.0}, {0, 1, 2, 3, -2}},
      {1, {6.0, 4.0, 6.0, 6.0, 5.0, 5.0}, {0, 0, 1, 2, 3, -2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    for (int seed = 1; seed <= 4; seed++) {
      attacking_in(6);
      g.difficulty = c.difficulty;
      g.boss_group.cnt = 2;
      seed_random(seed);
      // Each bullet draws its angle; the last one then draws its colour.
      std::vector<double> angles;
      for (size_t i = 0; i < c.speeds.size(); i++) angles.push_back(rand_pm(PI2));
      const int drawn = std::min(RandomInt(2) + c.difficulty, 2);
      seed_random(seed);
      attack_frame(6);
      for (size_t i = 0; i < c.speeds.size(); i++) {
        const Bullet& b = g.boss_group.bullet[i];
        EXPECT_EQ(b.speed, c.speeds[i]);
        EXPECT_EQ(b.kind, 1);
        EXPECT_EQ(b.state, 0);
        EXPECT_EQ(b.color, c.colors[i] == -2 ? drawn : c.colors[i]);
        EXPECT_EQ(b.angle, angles[i]);
      }
    }
  }
}
