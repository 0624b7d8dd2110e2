/*
 * Checks how boss bullets enter, age and leave the shared array g.boss_group. Cases seed slots
 * through the fixture's place() or start from a cleared group, then call boss_fire or
 * boss_bullets_move once and read the slots back. Loops over cases clear the group first, because
 * a bullet left from the previous case would shift the slots and the counts.
 */
#include <cmath>
#include <vector>

#include "boss_fixture.h"
#include "shared/sound.h"

TEST_F(BossTest, FireLaysFansAroundTheBaseAngle) {
  struct Case {
    int count;
    std::vector<double> angles;  // in slot order
  };
  // The first angle is the base minus (count / 2) steps in integer division: for 4 ways 1.0 - 2 *
  // 0.1 = 0.8, and for 5 ways also 0.8, with the extra bullet landing at 1.2.
  const Case cases[] = {
      {1, {1.0}},           {2, {0.9, 1.0}},  // even counts lean to the low side
      {3, {0.9, 1.0, 1.1}}, {4, {0.8, 0.9, 1.0, 1.1}}, {5, {0.8, 0.9, 1.0, 1.1, 1.2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    boss_group_clear();
    boss_fire(10, 20, 1.0, 0.1, 2.5, 3, 4, BulletMark{2}, Ways{c.count});
    EXPECT_EQ(live_bullets(), c.count);
    for (int i = 0; i < c.count; i++) {
      const Bullet& b = g.boss_group.bullet[i];
      EXPECT_NEAR(b.angle, c.angles[i], 1e-12);
      EXPECT_EQ(b.x, 10);
      EXPECT_EQ(b.y, 20);
      EXPECT_EQ(b.speed, 2.5);
      EXPECT_EQ(b.kind, 3);
      EXPECT_EQ(b.color, 4);
      EXPECT_EQ(b.state, 2);
      EXPECT_EQ(b.cnt, 0);
    }
  }
}

TEST_F(BossTest, FireTakesTheLowestFreeSlots) {
  // Slots 0 and 2 are taken, so the three new bullets go to 1, 3 and 4 in rising angle. The age of
  // 7 tells an old bullet from a fresh one, which starts at 0.
  place(0, 0, 0, 0, 0, 0, 7);
  place(2, 0, 0, 0, 0, 0, 7);
  boss_fire(50, 50, 0.0, 0.5, 1.0, 1, 1, BulletMark{1}, Ways{3});
  EXPECT_EQ(g.boss_group.bullet[1].angle, -0.5);
  EXPECT_EQ(g.boss_group.bullet[3].angle, 0.0);
  EXPECT_EQ(g.boss_group.bullet[4].angle, 0.5);
  EXPECT_EQ(g.boss_group.bullet[2].cnt, 7);  // the live one is left alone
}

TEST_F(BossTest, FullGroupLeavesAGapOnTheHighSideAndStillAsksForTheSound) {
  // Two slots stay free for a five-way fan running from 0.8 to 1.2, so 0.8 and 0.9 are placed and
  // the other three are dropped.
  for (int k = 0; k < BOSS_BULLET_MAX - 2; k++) place(k, 0, 0, 0, 9.0, 0, 1);
  boss_fire(0, 0, 1.0, 0.1, 1.0, 1, 1, BulletMark{0}, Ways{5});
  int live = 0;
  for (const Bullet& b : g.boss_group.bullet) live += b.flag == 1 ? 1 : 0;
  EXPECT_EQ(live, BOSS_BULLET_MAX);
  EXPECT_NEAR(g.boss_group.bullet[BOSS_BULLET_MAX - 2].angle, 0.8, 1e-12);
  EXPECT_NEAR(g.boss_group.bullet[BOSS_BULLET_MAX - 1].angle, 0.9, 1e-12);
  EXPECT_EQ(g.se_request[SE_ENEMY_SHOT], 1);

  // The request is reset before each call so that the 1 read afterwards can only come from that
  // call: first with no free slot, then with zero ways.
  g.se_request[SE_ENEMY_SHOT] = 0;
  boss_fire(0, 0, 1.0, 0.1, 1.0, 1, 1, BulletMark{0}, Ways{3});
  EXPECT_EQ(g.se_request[SE_ENEMY_SHOT], 1);
  g.se_request[SE_ENEMY_SHOT] = 0;
  boss_group_clear();
  boss_fire(0, 0, 1.0, 0.1, 1.0, 1, 1, BulletMark{0}, Ways{0});
  EXPECT_EQ(g.se_request[SE_ENEMY_SHOT], 1);
  EXPECT_EQ(live_bullets(), 0);
}

TEST_F(BossTest, HardRaisesColoursOnTheFirstMoveOnly) {
  struct Case {
    int difficulty;
    int cnt;
    int color_in;
    int color_out;
  };
  // On hard, a bullet of age 0 gains one colour step while its colour is below 2, so -1 becomes 0
  // and 1 becomes 2; from 2 upwards it stays.
  const Case cases[] = {
      {0, 0, 0, 0}, {0, 0, 2, 2}, {1, 0, 0, 1},  {1, 0, 1, 2}, {1, 0, 2, 2},
      {1, 0, 3, 3}, {1, 0, 4, 4}, {1, 0, -1, 0}, {1, 1, 0, 0},  // already moved once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.difficulty << " " << c.cnt << " " << c.color_in);
    boss_group_clear();
    g.difficulty = c.difficulty;
    place(0, 0, 100, 100, 0, 1, c.cnt).color = c.color_in;
    boss_bullets_move();
    EXPECT_EQ(g.boss_group.bullet[0].color, c.color_out);
    EXPECT_EQ(g.boss_group.bullet[0].cnt, c.cnt + 1);
  }
}

TEST_F(BossTest, BulletsMoveAndLeaveFiftyPixelsOutsideTheField) {
  struct Case {
    double x, y, angle, speed;
    bool live;
  };
  // One step of 1.0 lands on the limits x = -50 and 434, y = -50 and 498; a step of 1.5 ends half
  // a pixel beyond.
  const Case cases[] = {
      {-49, 100, PI, 1.0, true},   // exactly on the limit stays
      {-49, 100, PI, 1.5, false},  // past it
      {433, 100, 0, 1.0, true},        {433, 100, 0, 1.5, false},
      {100, -49, -PI_HALF, 1.0, true}, {100, -49, -PI_HALF, 1.5, false},
      {100, 497, PI_HALF, 1.0, true},  {100, 497, PI_HALF, 1.5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " " << c.y << " " << c.speed);
    boss_group_clear();
    // The graze mark is set beforehand to show that removal clears it, so a reused slot does not
    // inherit it, while a surviving bullet keeps it.
    place(0, 0, c.x, c.y, c.angle, c.speed, 3).grazed = 1;
    boss_bullets_move();
    const Bullet& b = g.boss_group.bullet[0];
    EXPECT_EQ(b.flag, c.live ? 1 : 0);
    EXPECT_EQ(b.grazed, c.live ? 1 : 0);
    // The position is checked for removed bullets too: the move is applied before the limit test
    // and is not undone.
    EXPECT_NEAR(b.x, c.x + std::cos(c.angle) * c.speed, 1e-9);
    EXPECT_NEAR(b.y, c.y + std::sin(c.angle) * c.speed, 1e-9);
  }
}
