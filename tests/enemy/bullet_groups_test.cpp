/*
 * Checks how a bullet group lives: an enemy's shot opens a free group, the group fires while its
 * owner lives, drains once the owner is gone, and closes when its last bullet leaves. The flag
 * follows this path as 1, 2 and 0. Tests place enemies, groups and bullets straight into the
 * shared game state, then run group updates, so each starts from an exact point in that life.
 */
#include "enemy/bullet_groups.h"

#include <cmath>
#include <cstring>

#include "enemy/enemy.h"
#include "enemy_helpers.h"
#include "fakes/game_fixture.h"

namespace {

using BulletGroupTest = GameTest;

constexpr int PATTERN_NONE = 0;
constexpr int PATTERN_AIMED = 1;

TEST_F(BulletGroupTest, BulletLeavesOnlyOncePastTheMargin) {
  struct Case {
    const char* name;
    double x, y, angle;
    bool live;
  } cases[] = {
      {"right, on the limit", 430, 200, 0, true},
      {"right, past it", 430.5, 200, 0, false},
      {"left, on the limit", -46, 200, PI, true},
      {"left, past it", -46.5, 200, PI, false},
      {"top, on the limit", 200, -46, -PI_HALF, true},
      {"top, past it", 200, -46.5, -PI_HALF, false},
      {"bottom, on the limit", 200, 494, PI_HALF, true},
      {"bottom, just past it", 200, 494.000001, PI_HALF, false},
  };
  put_enemy(0, 100, 100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open_group(0, 0, PATTERN_NONE);
    Bullet& b = put_bullet(0, 0, c.x, c.y, c.angle, 4);
    b.grazed = 1;
    bullet_group_move(0);
    EXPECT_EQ(b.flag, c.live ? 1 : 0);
    EXPECT_EQ(b.grazed, c.live ? 1 : 0);
    // The counter advances even in the move that frees the bullet.
    EXPECT_EQ(b.cnt, 1);
  }
}

TEST_F(BulletGroupTest, GroupOutlivesItsOwnerUntilItsLastBulletIsGone) {
  Enemy& owner = put_enemy(3, 100, 100);
  BulletGroup& grp = open_group(0, 3, PATTERN_NONE);
  bullet_groups_update();
  EXPECT_EQ(grp.flag, 1);  // no bullets, but the owner lives: stays open

  Bullet& b = put_bullet(0, 7, 200, 200, 0, 0);
  owner.flag = 0;
  bullet_groups_update();
  EXPECT_EQ(grp.flag, 2);
  owner.flag = 1;  // nothing brings a group back to firing
  bullet_groups_update();
  EXPECT_EQ(grp.flag, 2);

  owner.flag = 0;
  // One move now takes the bullet from x 200 to 500, past the limit of 434, so the group loses its
  // last bullet and closes in the same update.
  b.speed = 300;
  bullet_groups_update();
  EXPECT_EQ(b.flag, 0);
  EXPECT_EQ(grp.flag, 0);
  const int cnt = grp.cnt;
  bullet_groups_update();
  EXPECT_EQ(grp.cnt, cnt);  // retired groups no longer run
}

TEST_F(BulletGroupTest, GroupWhoseOwnerSlotWasTakenAgainStaysOpenAndQuiet) {
  g.player.x = 200;
  g.player.y = 400;
  // Counter 10 is a volley frame for this pattern, so the silence below comes from flag 2 and not
  // from the timing.
  BulletGroup& grp = open_group(0, 5, PATTERN_AIMED, 10);  // a volley frame
  grp.flag = 2;
  Enemy& newcomer = put_enemy(5, 100, 100);
  group_frame(0);
  // The group has no bullets, yet it stays open because closing looks only at whether the owner's
  // slot is occupied, not by whom.
  EXPECT_EQ(grp.flag, 2);
  EXPECT_EQ(free_bullet_index(0), 0);
  EXPECT_EQ(g.se_request[SE_ENEMY_SHOT], 0);

  newcomer.flag = 0;
  bullet_groups_update();
  EXPECT_EQ(grp.flag, 0);
}

TEST_F(BulletGroupTest, EnemyFiringWhileAllGroupsAreBusyNeverFires) {
  put_enemy(9, 100, 100).cnt = 100;  // long past its own firing
  for (int n = 0; n < BULLET_GROUP_MAX; ++n) open_group(n, 9, PATTERN_NONE);
  Enemy& e = put_enemy(0, 200, 100);
  // The next update is this enemy's 30th, its firing frame. Firing is tried on that frame alone,
  // so a group freed later does not help.
  e.cnt = 29;
  enemy_update();
  for (const BulletGroup& grp : g.bullet_group) EXPECT_EQ(grp.owner, 9);

  g.bullet_group[7].flag = 0;
  for (int i = 0; i < 60; ++i) enemy_update();
  EXPECT_EQ(g.bullet_group[7].flag, 0);
}

TEST_F(BulletGroupTest, GroupWithABadPatternStandsFrozenWithoutAWord) {
  for (int pattern : {-1, 26}) {
    SCOPED_TRACE(::testing::Message() << "pattern " << pattern);
    BulletGroup& grp = open_group(0, 0, pattern);  // its owner slot is empty
    Bullet& b = put_bullet(0, 0, 100, 100, 0, 3);
    for (int i = 0; i < 3; ++i) bullet_groups_update();
    // The owner check is skipped along with the rest of the update; otherwise the empty owner slot
    // would have closed or drained the group.
    EXPECT_EQ(grp.flag, 1);
    EXPECT_EQ(grp.cnt, 0);
    EXPECT_EQ(b.x, 100);
    EXPECT_EQ(b.cnt, 0);
  }
  EXPECT_TRUE(fake.calls.empty());
}

TEST_F(BulletGroupTest, FiringClearsTheWholeGroupItTakes) {
  put_enemy(9, 100, 100);
  open_group(0, 9, PATTERN_NONE);
  open_group(1, 9, PATTERN_NONE);
  BulletGroup& stale = g.bullet_group[2];  // free, but holding what its last life left behind
  stale.cnt = 77;
  stale.bullet[5].state = 1;
  stale.bullet[5].speed = 9;
  stale.bullet[899].x = 12;
  // With groups 0 and 1 busy, the shot takes the lowest free one, group 2.
  put_enemy(4, 150, 60, 12);
  enemy_fire(4);
  EXPECT_EQ(stale.flag, 1);
  EXPECT_EQ(stale.pattern, 12);
  EXPECT_EQ(stale.owner, 4);
  EXPECT_EQ(stale.cnt, 0);
  const Bullet zero{};
  for (const Bullet& b : stale.bullet) EXPECT_EQ(std::memcmp(&b, &zero, sizeof b), 0);
}

TEST_F(BulletGroupTest, FreeSlotIsTheLowestNotLive) {
  open_group(0, 0, PATTERN_NONE);
  for (int k : {0, 1, 2, 4}) put_bullet(0, k, 0, 0, 0, 0);
  EXPECT_EQ(free_bullet_index(0), 3);
  for (int k = 0; k < GROUP_BULLET_MAX; ++k) put_bullet(0, k, 0, 0, 0, 0);
  // A full table gives -1, which callers must test before using it as an index.
  EXPECT_EQ(free_bullet_index(0), -1);
}

TEST_F(BulletGroupTest, AimUsesTheOwnersPlaceEvenAfterItHasGone) {
  Enemy& owner = put_enemy(2, 100, 300);
  open_group(0, 2, PATTERN_NONE);
  g.player.x = 200;
  g.player.y = 200;
  owner.flag = 0;
  // The offset from owner to ship is (100, -100), giving minus a quarter of pi; y grows downwards,
  // so negative angles point up.
  EXPECT_DOUBLE_EQ(aim_at_player(0), -std::atan(1.0));
}

}  // namespace
