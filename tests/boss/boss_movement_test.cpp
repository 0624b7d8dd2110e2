#include <cmath>

#include "boss/movement.h"
#include "boss_fixture.h"

TEST_F(BossTest, EntryGlideStopsJustShortOfHome) {
  g.stage_frame = 2300;
  boss_step();
  for (int i = 1; i < 59; i++) boss_step();
  EXPECT_EQ(g.boss_moving, 1);
  boss_step();  // the 60th step
  EXPECT_EQ(g.boss_moving, 0);
  const double stop = 112.0 - 142.0 / 3600.0;
  EXPECT_NEAR(g.boss_y, stop, 1e-9);
  EXPECT_NEAR(g.boss_y, 111.96, 0.001);
  EXPECT_EQ(g.boss_x, 192.0);
  boss_step();
  EXPECT_NEAR(g.boss_y, stop, 1e-9);
}

TEST_F(BossTest, TimedMovesFollowTheEasedPath) {
  struct Case {
    double x0, y0, tx, ty;
    int frames;  // 0: boss_move_to, which lasts 80
    int steps;
    double x, y;
  };
  const Case cases[] = {
      // the first step leaves the boss where it is
      {62, 80, 334, 80, 0, 1, 62, 80},
      // halfway in time is three quarters of the way
      {62, 80, 334, 80, 0, 41, 62 + 272 * 0.75, 80},
      // the last step stops d / T^2 short
      {62, 80, 334, 80, 0, 80, 334 - 272.0 / 6400, 80},
      {300, 400, 192, 112, 60, 60, 192 + 108.0 / 3600, 112 + 288.0 / 3600},
      // a move to where it already is holds it still
      {132, 80, 132, 80, 0, 80, 132, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    g.boss_x = c.x0;
    g.boss_y = c.y0;
    if (c.frames == 0) {
      boss_move_to(c.tx, c.ty);
    } else {
      boss_move_to_centre(c.frames);
    }
    const int length = c.frames == 0 ? 80 : c.frames;
    for (int i = 0; i < c.steps; i++) {
      ASSERT_EQ(g.boss_moving, 1);
      boss_move_step();
    }
    EXPECT_EQ(g.boss_moving, c.steps >= length ? 0 : 1);
    EXPECT_NEAR(g.boss_x, c.x, 1e-9);
    EXPECT_NEAR(g.boss_y, c.y, 1e-9);
  }
}

TEST_F(BossTest, MoveUnderWayWhenTheAppearanceEndsIsAbandoned) {
  through_pause_into(2);
  boss_move_to(132, 80);
  boss_step();
  g.boss_hp = 0;
  boss_step();
  ASSERT_EQ(g.boss_active, 0);
  ASSERT_EQ(g.boss_moving, 1);
  const double x = g.boss_x;
  g.stage_frame += 1;
  for (int i = 0; i < 10; i++) boss_step();
  EXPECT_EQ(g.boss_x, x);  // no further steps off the field
  g.stage_frame = 3550;
  boss_step();
  EXPECT_EQ(g.boss_x, 192.0);
  EXPECT_EQ(g.boss_y, -30.0);
  EXPECT_EQ(g.boss_move_frames, 60);
  EXPECT_EQ(g.boss_move_cnt, 1);
}

TEST_F(BossTest, AngleToPlayerIsTakenFromTheLogicalPosition) {
  g.boss_x = 100;
  g.boss_y = 50;
  g.boss_draw_x = 0;
  g.boss_draw_y = 400;
  struct Case {
    double px, py, angle;
  };
  const Case cases[] = {{200, 150, M_PI / 4}, {100, 10, -M_PI / 2}, {0, 50, M_PI}};
  for (const Case& c : cases) {
    g.player.x = c.px;
    g.player.y = c.py;
    EXPECT_NEAR(boss_angle_to_player(), c.angle, 1e-12);
  }
}
