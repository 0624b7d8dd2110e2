#include "enemy/enemy.h"
#include "enemy_helpers.h"
#include "fakes/game_fixture.h"

namespace {

using EnemyMovementTest = GameTest;

// Creates an enemy as the schedule does, at rest, with the given movement and pause; then `vx`.
Enemy& enter(double x, double y, int pattern, int wait, double vx = 0) {
  const Spawn spawn{x, y, pattern, 0};
  const ScheduleRow row{0, 0, 1, 1, {spawn}, BULLETS_AIMED, KIND_ROUND, COLOR_LIGHT, wait, 150, 0};
  Enemy& e = g.enemy[enemy_enter(row, spawn)];
  e.vx = vx;
  return e;
}

void updates(int n) {
  for (int i = 0; i < n; ++i) enemy_update();
}

TEST_F(EnemyMovementTest, DropsHoversForItsWaitAndClimbsOut) {
  Enemy& e = enter(364, 80, MOVE_DROP_HOVER_CLIMB, 10);
  updates(40);
  EXPECT_EQ(e.x, 364);
  EXPECT_EQ(e.y, 200);
  for (int i = 0; i < 10; ++i) {
    enemy_update();
    EXPECT_EQ(e.y, 200);
  }
  enemy_update();
  EXPECT_EQ(e.y, 197);
  updates(72);  // 123 updates: y is -19, inside the margin
  EXPECT_EQ(e.flag, 1);
  EXPECT_EQ(e.y, -19);
  enemy_update();
  EXPECT_EQ(e.flag, 0);
  EXPECT_EQ(e.y, -22);
  EXPECT_EQ(e.cnt, 124);
}

TEST_F(EnemyMovementTest, NoWaitMeansTheDropTurnsStraightIntoTheClimb) {
  Enemy& e = enter(52, 80, MOVE_DROP_HOVER_CLIMB, 0);
  updates(40);
  EXPECT_EQ(e.y, 200);
  enemy_update();
  EXPECT_EQ(e.y, 197);
}

TEST_F(EnemyMovementTest, CrosserLeavesOnlyOncePastTheMargin) {
  Enemy& e = enter(22, 100, MOVE_CROSS_RIGHT, 120);
  updates(191);
  EXPECT_EQ(e.x, 404);  // on the limit: stays
  EXPECT_EQ(e.flag, 1);
  enemy_update();
  EXPECT_EQ(e.x, 406);
  EXPECT_EQ(e.flag, 0);
}

TEST_F(EnemyMovementTest, PatternsSetFacingAndVelocityOnlyInTheFirstUpdate) {
  struct Case {
    int pattern, dir;
    double vx, vy;
  } cases[] = {
      {MOVE_DROP_HOVER_CLIMB, 1, 0.5, 3},  // vx kept
      {MOVE_DIVE_LEFT, 0, -0.5, 2},        // vx lowered by 1
      {MOVE_DIVE_RIGHT, 2, 1.5, 2},        // vx raised by 1
      {MOVE_CROSS_RIGHT, 1, 2, 0},         // vx set
      {MOVE_CROSS_LEFT, 1, -2, 0},         // vx set
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "pattern " << c.pattern);
    g.enemy[0] = Enemy{};
    Enemy& e = enter(200, 200, c.pattern, 120, 0.5);
    for (int n = 1; n <= 2; ++n) {
      enemy_update();
      EXPECT_EQ(e.dir, c.dir);
      EXPECT_EQ(e.dir_shown, c.dir);
      EXPECT_EQ(e.vx, c.vx);
      EXPECT_EQ(e.vy, c.vy);
      EXPECT_DOUBLE_EQ(e.x, 200 + n * c.vx);
      EXPECT_DOUBLE_EQ(e.y, 200 + n * c.vy);
    }
  }
}

TEST_F(EnemyMovementTest, UnusedPatternsLeaveTheMotionAlone) {
  for (int pattern : {1, 2, 3, 4, 7, 8, 9, 10, 13, 14, 15, 16, 17}) {
    SCOPED_TRACE(::testing::Message() << "pattern " << pattern);
    g.enemy[0] = Enemy{};
    Enemy& e = enter(100, 100, pattern, 10, 1);
    e.speed = 2;
    e.angle = PI_HALF;
    e.vy = 0.5;
    updates(3);
    EXPECT_EQ(e.dir, 1);
    EXPECT_EQ(e.cnt, 3);
    EXPECT_NEAR(e.x, 103, 1e-9);
    EXPECT_NEAR(e.y, 107.5, 1e-9);  // 2 px along the angle plus 0.5 of vy, per update
  }
}

TEST_F(EnemyMovementTest, BadPatternFreezesTheEnemyAndSaysSo) {
  for (int pattern : {-1, 18}) {
    SCOPED_TRACE(::testing::Message() << "pattern " << pattern);
    fake.calls.clear();
    Enemy& bad = put_enemy(0, 100, 100, 1);
    bad.pattern = pattern;
    bad.vx = 500;  // would leave at once if it moved
    bad.cnt = 29;  // would fire in this update if it aged
    Enemy& good = put_enemy(1, 50, 50);
    good.vx = 1;
    updates(2);
    const std::string text =
        "DebugText enemy[i].patternの" + std::to_string(pattern) + "値が不正です。";
    EXPECT_EQ(fake.count(text), 2);
    EXPECT_EQ(bad.flag, 1);
    EXPECT_EQ(bad.cnt, 29);
    EXPECT_EQ(bad.x, 100);
    EXPECT_EQ(g.bullet_group[0].flag, 0);
    EXPECT_EQ(good.x, 52);  // the slots after it still run
  }
}

TEST_F(EnemyMovementTest, FiresOnceInItsThirtiethUpdate) {
  Enemy& e = enter(200, 100, MOVE_DROP_HOVER_CLIMB, 120);
  e.bullet_pattern = BULLETS_RINGS;
  updates(29);
  EXPECT_EQ(g.bullet_group[0].flag, 0);
  enemy_update();
  EXPECT_EQ(g.bullet_group[0].flag, 1);
  EXPECT_EQ(g.bullet_group[0].owner, 0);
  EXPECT_EQ(g.bullet_group[0].pattern, BULLETS_RINGS);
  updates(100);
  EXPECT_EQ(g.bullet_group[1].flag, 0);
}

TEST_F(EnemyMovementTest, EnemyLeavingInItsFiringUpdateStillOpensItsGroup) {
  g.player.x = 200;
  g.player.y = 400;
  Enemy& e =
      enter(346, 100, MOVE_CROSS_RIGHT, 120);  // x reaches 404 after 29 updates, 406 in the 30th
  updates(29);
  ASSERT_EQ(e.flag, 1);
  enemy_update();
  EXPECT_EQ(e.flag, 0);
  const BulletGroup& grp = g.bullet_group[0];
  EXPECT_EQ(grp.flag, 1);
  EXPECT_EQ(grp.owner, 0);

  // Its first pattern call still sees a firing group and places the first shot; the move step
  // then finds the owner gone, and nothing more is placed.
  for (int frame = 0; frame < 20; ++frame) bullet_groups_update();
  int live = 0;
  for (const Bullet& b : grp.bullet) live += b.flag > 0;
  EXPECT_EQ(live, 1);
  EXPECT_EQ(grp.bullet[0].cnt, 20);
  EXPECT_EQ(grp.flag, 2);
}

}  // namespace
