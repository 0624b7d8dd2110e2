/*
 * Runs each bullet pattern frame by frame and compares the bullets it places with expected angles,
 * speeds, slots and sounds. An enemy fires to open group 0, then group_frame updates the groups
 * and returns the bullets that have moved exactly once, which are the ones placed in that frame.
 * Placement, steering and the first move all happen within one update, so expected values already
 * include one step. The group's counter, not the age of a bullet, decides when volleys come.
 */
#include "enemy/bullet_patterns.h"

#include <cmath>
#include <vector>

#include "enemy/bullet_groups.h"
#include "enemy/enemy.h"
#include "enemy_helpers.h"
#include "fakes/game_fixture.h"
#include "shared/random.h"

namespace {

class BulletPatternTest : public GameTest {
 protected:
  // The owner in slot 0 has fired: group 0 runs `pattern` from its first frame.
  BulletGroup& fire(int pattern, double x, double y) {
    put_enemy(0, x, y, pattern);
    enemy_fire(0);
    // Group 0 is the one taken because no group is open yet when a test calls this.
    return g.bullet_group[0];
  }
  void SetUp() override {
    GameTest::SetUp();
    // Straight below owners at x 192, so the aim is half of pi unless a test moves the ship.
    g.player.x = 192;
    g.player.y = 400;
  }
};

TEST_F(BulletPatternTest, AimedShotsEveryTenFramesEachAimedAnew) {
  fire(BULLETS_AIMED, 192, 100);
  for (int c = 0; c < 130; ++c) {
    g.player.x = 40 + 2.5 * c;  // the ship drifts right
    const std::vector<NewBullet> placed = group_frame(0);
    const bool volley = c % 10 == 0 && c <= 90;
    EXPECT_EQ(g.se_request[SE_ENEMY_SHOT], volley ? 1 : 0) << "c " << c;
    ASSERT_EQ(placed.size(), volley ? 1u : 0u) << "c " << c;
    if (!volley) continue;
    const Bullet& b = placed[0].bullet;
    const double aim = std::atan2(400 - 100, g.player.x - 192);
    // Slots fill in order because the first shot is still in flight when the tenth is placed at
    // counter 90.
    EXPECT_EQ(placed[0].slot, c / 10);
    EXPECT_DOUBLE_EQ(b.angle, aim);
    EXPECT_EQ(b.speed, 3);
    EXPECT_EQ(b.kind, 1);
    EXPECT_EQ(b.color, 2);
    // Already moved once: first seen 3 px along its way.
    EXPECT_DOUBLE_EQ(b.x, 192 + 3 * std::cos(aim));
    EXPECT_DOUBLE_EQ(b.y, 100 + 3 * std::sin(aim));
  }
}

TEST_F(BulletPatternTest, EachAimedShotFasterThanTheOneBefore) {
  fire(BULLETS_AIMED_FASTER, 192, 100);
  std::vector<double> speeds;
  for (int c = 0; c < 130; ++c)
    for (const NewBullet& n : group_frame(0)) speeds.push_back(n.bullet.speed);
  ASSERT_EQ(speeds.size(), 10u);
  EXPECT_DOUBLE_EQ(speeds[0], 1.0);
  EXPECT_DOUBLE_EQ(speeds[1], 1.5);
  EXPECT_DOUBLE_EQ(speeds[9], 5.5);
}

TEST_F(BulletPatternTest, RingsOfThirtyAndTheSoundOutlivesTheOwner) {
  fire(BULLETS_RINGS, 192, 150);
  const double aim = std::atan2(400 - 150, 0.0);
  for (int c = 0; c <= 20; ++c) {
    const std::vector<NewBullet> placed = group_frame(0);
    if (c % 20 != 0) {
      EXPECT_TRUE(placed.empty());
      continue;
    }
    ASSERT_EQ(placed.size(), 30u) << "c " << c;
    for (int i = 0; i < 30; ++i) {
      EXPECT_EQ(placed[i].slot, c / 20 * 30 + i);
      // The step is 12 degrees in radians, so 30 bullets close the circle, starting from the aim.
      EXPECT_DOUBLE_EQ(placed[i].bullet.angle, aim + i * 0.20943951023932);
      EXPECT_EQ(placed[i].bullet.speed, 4);
    }
  }
  for (int c = 21; c < 30; ++c) group_frame(0);
  g.enemy[0].flag = 0;  // shot down at c 30
  // No ring follows at 40, 60, 80 or 100, but the sound does, as long as the group stays open. The
  // second ring's downward bullet keeps it open: 81 moves of 4 px make 324, short of the 348 px to
  // the bottom limit.
  for (int c = 30; c <= 100; ++c) {
    EXPECT_TRUE(group_frame(0).empty());
    ASSERT_NE(g.bullet_group[0].flag, 0) << "the second ring should still be in flight";
    EXPECT_EQ(g.se_request[SE_ENEMY_SHOT], c % 20 == 0 ? 1 : 0) << "c " << c;
  }
}

TEST_F(BulletPatternTest, ScatterDrawsAngleThenSpeed) {
  seed_random(42);
  // The same seed is drawn from in advance, so the test knows which number the pattern should use
  // for what. Swapping the two draws in the pattern would change both results.
  const int r_angle = RandomInt(10000);
  const int r_speed = RandomInt(10000);
  const int r_next = RandomInt(10000);
  seed_random(42);
  fire(BULLETS_SCATTER_SLOWING, 192, 100);
  const std::vector<NewBullet> placed = group_frame(0);
  ASSERT_EQ(placed.size(), 1u);
  const double quarter = 0.78539816339745;
  const double aim = std::atan2(300.0, 0.0);
  // A draw of 0 gives 45 degrees to one side of the aim and 9999 just under 45 to the other.
  EXPECT_DOUBLE_EQ(placed[0].bullet.angle, aim + r_angle * 2 * quarter / 10000 - quarter);
  // Slowed once by the same call, before its first move.
  EXPECT_DOUBLE_EQ(placed[0].bullet.speed, 4 + r_speed * 4.0 / 10000 - 2 - 0.04);
  // The next number matches the third draw, so one shot uses exactly two.
  EXPECT_EQ(RandomInt(10000), r_next);
}

TEST_F(BulletPatternTest, ScatterSlowsEverySlotDownToACrawl) {
  struct Case {
    double speed;
    int live;
    // Slowing by 0.04 goes on while the speed is above 1.5. From 2.0, twelve steps give 1.52 and
    // the thirteenth 1.48; from 6.0 it takes 113 steps to reach 1.48. Free slots are slowed as
    // well.
    int slowings;
  } cases[] = {{2.0, 1, 13}, {6.0, 1, 113}, {6.0, 0, 113}, {1.5, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "speed " << c.speed << (c.live ? " live" : " free"));
    put_enemy(0, 192, 100, BULLETS_SCATTER_SLOWING);
    BulletGroup& grp = open_group(0, 0, 11, 1);  // between volleys, owner still there
    Bullet& b = put_bullet(0, 0, 0, 0, 0, c.speed);
    b.flag = c.live;
    int slowings = 0;
    for (int frame = 0; frame < 150; ++frame) {
      grp.cnt = 1;  // hold the group between volleys so it places nothing
      const double before = b.speed;
      bullet_groups_update();
      slowings += b.speed < before;
    }
    EXPECT_EQ(slowings, c.slowings);
    EXPECT_NEAR(b.speed, c.speed - 0.04 * c.slowings, 1e-9);
    EXPECT_LE(b.speed, 1.5);
  }
}

TEST_F(BulletPatternTest, WeavingStreamsTurnOppositeWaysWithTheGroupClock) {
  fire(BULLETS_WEAVING_STREAMS, 192, 100);
  Bullet& idle = g.bullet_group[0].bullet[899];  // a free slot is never steered
  // State 0 would be steered if the slot were live, so an unchanged angle shows that the live flag
  // is tested.
  idle.state = 0;
  idle.angle = 1;
  std::vector<double> before(GROUP_BULLET_MAX);
  const double aim = std::atan2(300.0, 0.0);
  for (int c = 0; c <= 40; ++c) {
    for (int k = 0; k < GROUP_BULLET_MAX; ++k) before[k] = g.bullet_group[0].bullet[k].angle;
    const std::vector<NewBullet> placed = group_frame(0);
    ASSERT_EQ(placed.size(), c % 5 == 0 ? 2u : 0u) << "c " << c;
    // New bullets are turned in the same call that places them, so their starting point is the aim
    // and not the slot's old angle.
    for (const NewBullet& n : placed) before[n.slot] = aim;
    if (!placed.empty()) {
      EXPECT_EQ(placed[0].bullet.state, 0);
      EXPECT_EQ(placed[1].bullet.state, 1);
    }
    // The turn is 0.01 at counter 0, nothing at 15 and -0.01 at 30. Old and new bullets share it,
    // because it depends on the group's counter.
    const double turn = 0.01 * std::cos(c * PI / 30);  // state 0 turns by -turn, state 1 by +turn
    for (int k = 0; k <= (c / 5) * 2 + 1; ++k) {
      const Bullet& b = g.bullet_group[0].bullet[k];
      ASSERT_EQ(b.flag, 1);
      EXPECT_NEAR(b.angle - before[k], b.state == 0 ? -turn : turn, 1e-12) << "c " << c;
    }
  }
  EXPECT_EQ(idle.angle, 1);
}

TEST_F(BulletPatternTest, SpiralTurnsOneWayForThreeHundredFramesThenBack) {
  struct Check {
    int c;
    double sign;
  } checks[] = {{0, 1}, {2, 1}, {298, 1}, {300, -1}, {598, -1}, {600, 1}, {898, 1}, {900, -1}};
  fire(BULLETS_SPIRAL, 192, 224);
  size_t next = 0;
  // A bullet at 2 px a frame leaves within about 183 frames, so fewer than 300 slots are in use at
  // once and the table never fills.
  for (int c = 0; c <= 900; ++c) {
    const std::vector<NewBullet> placed = group_frame(0);
    ASSERT_EQ(placed.size(), c % 2 == 0 ? 3u : 0u) << "c " << c;
    if (next < std::size(checks) && checks[next].c == c) {
      for (int i = 0; i < 3; ++i) {
        // The counter is used directly as radians, so successive volleys are 2 radians apart. At
        // 300 the sign flips and the angle jumps from 298 to -300.
        EXPECT_DOUBLE_EQ(placed[i].bullet.angle, i * 2.0943951023932 + checks[next].sign * c)
            << "c " << c;
        EXPECT_EQ(placed[i].bullet.speed, 2);
      }
      ++next;
    }
  }
  // Guards against checks that were never reached, which would otherwise pass unnoticed.
  EXPECT_EQ(next, std::size(checks));
}

// On a volley frame, a group that may not place (its owner gone, or all 900 slots live) places
// nothing and draws nothing; only the rings still sound.
TEST_F(BulletPatternTest, RefusedPlacementsAreSkippedQuietlyExceptTheRingSound) {
  struct Case {
    int pattern, c;
    bool sound;
  } cases[] = {{BULLETS_AIMED, 10, false},          {BULLETS_AIMED_FASTER, 20, false},
               {BULLETS_RINGS, 40, true},           {BULLETS_SCATTER_SLOWING, 10, false},
               {BULLETS_WEAVING_STREAMS, 5, false}, {BULLETS_SPIRAL, 2, false}};
  for (const Case& c : cases) {
    for (bool full : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "pattern " << c.pattern << (full ? " full" : " gone"));
      put_enemy(0, 192, 100, c.pattern);
      BulletGroup& grp = open_group(0, 0, c.pattern, c.c);
      // A counter of 5 keeps these bullets from being taken for new ones, since group_frame picks
      // those whose counter is 1 after the update. Speed 0 keeps them on the field.
      for (int k = 0; k < GROUP_BULLET_MAX; ++k) put_bullet(0, k, 100, 100, 0, 0).cnt = 5;
      if (!full) {
        g.enemy[0].flag = 0;
        grp.flag = 2;
        grp.bullet[3].flag = 0;  // room to spare: only the missing owner stops it
      }
      const uint64_t rng = g.rng_state;
      EXPECT_TRUE(group_frame(0).empty());
      EXPECT_EQ(grp.bullet[3].flag, full ? 1 : 0);
      EXPECT_EQ(g.se_request[SE_ENEMY_SHOT], c.sound ? 1 : 0);
      // An unchanged generator state shows that the scatter pattern checks for room and owner
      // before it draws.
      EXPECT_EQ(g.rng_state, rng);
    }
  }
}

}  // namespace
