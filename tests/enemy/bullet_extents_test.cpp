/*
 * Checks the per-frame record of how far each bullet table is filled, and that relying on it does
 * not make collision miss bullets in high slots. Flight reports a table's end, placing a bullet
 * can only raise it, and with no report from the current frame the answer is the full table size.
 * The first test drives these calls directly; the other two put a bullet on the ship and look for
 * the hit.
 */
#include "enemy/bullet_extents.h"

#include "boss/boss_fixture.h"
#include "player/player_fixture.h"
#include "session/main_loop.h"

TEST(BulletExtentsTest, KnownOnlyWhileAFrameIsOpenAndNeverBelowAPlacedSlot) {
  constexpr int SLOTS = GROUP_BULLET_MAX;
  bullet_extents_end_frame();
  bullet_table_flown(0, 3);
  EXPECT_EQ(bullet_table_end(0, SLOTS), SLOTS) << "no frame open: flight teaches nothing";

  bullet_extents_begin_frame();
  EXPECT_EQ(bullet_table_end(0, SLOTS), SLOTS) << "not flown yet this frame";
  bullet_table_flown(0, 3);
  EXPECT_EQ(bullet_table_end(0, SLOTS), 3);
  EXPECT_EQ(bullet_table_end(1, SLOTS), SLOTS) << "each table is its own";
  bullet_table_placed(0, 10);
  // Slot 10 is in use, so the end is one past it, 11. Placing in slot 1 afterwards must not pull
  // it back.
  EXPECT_EQ(bullet_table_end(0, SLOTS), 11);
  bullet_table_placed(0, 1);
  EXPECT_EQ(bullet_table_end(0, SLOTS), 11);
  bullet_table_placed(1, 5);
  // A placement alone says nothing about the slots above it, so an unflown table keeps its full
  // size.
  EXPECT_EQ(bullet_table_end(1, SLOTS), SLOTS);
  bullet_table_flown(BOSS_BULLET_TABLE, 0);
  // A reported end of 0 means known to be empty and must not be confused with not yet known.
  EXPECT_EQ(bullet_table_end(BOSS_BULLET_TABLE, BOSS_BULLET_MAX), 0);

  bullet_extents_end_frame();
  EXPECT_EQ(bullet_table_end(0, SLOTS), SLOTS);
  bullet_extents_begin_frame();
  EXPECT_EQ(bullet_table_end(BOSS_BULLET_TABLE, BOSS_BULLET_MAX), BOSS_BULLET_MAX)
      << "a new frame forgets the last one";
  bullet_extents_end_frame();
}

// A bullet far down a group's table meets the ship in a play frame, and one written into the
// table between frames is met by the next collision pass.
TEST_F(PlayerTest, BulletsFarDownAGroupTableStillMeetTheShip) {
  place_enemy(0, 40, 40, 100);
  g.bullet_group[0].owner = 0;
  place_bullet(0, 0, 20, 20, COLOR_LIGHT, 1, 0.0);
  place_bullet(0, 850, g.player.x, g.player.y, COLOR_LIGHT, 1, 0.0);
  const int hp = g.player.hp;
  play_frame();
  EXPECT_EQ(g.bullet_group[0].bullet[850].flag, 0);
  EXPECT_EQ(g.player.hp, hp - 1);
  EXPECT_EQ(g.bullet_group[0].bullet[0].flag, 1);

  // Undoes any protection left by the first hit, so that the second one can count.
  g.player.invincible = 0;
  g.player.state = SHIP_NORMAL;
  place_bullet(0, 870, g.player.x, g.player.y, COLOR_LIGHT, 1, 0.0);
  // Called outside a play frame, so the pass has to look through the whole table to find slot 870.
  bullets_collide();
  EXPECT_EQ(g.bullet_group[0].bullet[870].flag, 0);
  EXPECT_EQ(g.player.hp, hp - 2);
}

TEST_F(BossTest, BulletsFarDownTheBossTableStillMeetTheShip) {
  attacking_in(1);
  g.boss_time = 1000;
  place(2400, 0, g.player.x, g.player.y, 0.0, 0.0, 1).kind = 1;
  const int hp = g.player.hp;
  play_frame();
  EXPECT_EQ(g.boss_group.bullet[2400].flag, 0);
  EXPECT_LT(g.player.hp, hp);
}
