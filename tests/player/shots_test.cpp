/*
 * Checks when the ship fires, what a volley holds at each power level and when shots are removed.
 * One call of player_shot_update handles the held button, the new volley and the movement of shots
 * already in the table. Tests that need a volley at once set shot_cnt to 2 and hold the button,
 * which makes the next call the third held frame.
 */
#include <vector>

#include "player_fixture.h"

namespace {

// Copies the shots in use, in table order.
std::vector<PlayerShot> live_shots() {
  std::vector<PlayerShot> out;
  for (const PlayerShot& s : g.player_shot)
    if (s.flag == 1) out.push_back(s);
  return out;
}

TEST_F(PlayerTest, VolleyOnEveryThirdHeldFrame) {
  std::vector<int> volley_frames;
  for (int frame = 1; frame <= 30; ++frame) {
    clear_requests();
    // The hold count grows by one per frame, as it does for a key kept down.
    g.key_hold[KEY_Z] = frame;
    player_shot_update();
    if (requested(SE_PLAYER_SHOT)) volley_frames.push_back(frame);
  }
  EXPECT_EQ(volley_frames, (std::vector<int>{3, 6, 9, 12, 15, 18, 21, 24, 27, 30}));
}

// Six held updates in all would make two volleys if the count survived a release.
TEST_F(PlayerTest, ReleaseRestartsTheCadence) {
  // Held 2, released 1, held 2, released 1, held 2 (pad button): nothing is ever fired.
  const bool held[] = {true, true, false, true, true, false, true, true};
  for (bool h : held) {
    fake.pad_alone = h ? 1 << config.pad.shot : 0;
    player_shot_update();
  }
  EXPECT_TRUE(live_shots().empty());
}

TEST_F(PlayerTest, VolleyShapeByPower) {
  // Power selects the volley in steps at 100 and 300, so the rows stand on both sides of each
  // step.
  struct Case {
    int power;
    int shots;
    int damage;
  } cases[] = {{0, 2, 40}, {99, 2, 40}, {100, 6, 60}, {299, 6, 60}, {300, 8, 80}};
  for (const Case& c : cases) {
    SetUp();
    g.player.power = c.power;
    g.player.shot_cnt = 2;
    g.key_hold[KEY_Z] = 1;
    player_shot_update();
    const std::vector<PlayerShot> shots = live_shots();
    ASSERT_EQ(static_cast<int>(shots.size()), c.shots) << "power " << c.power;
    int damage = 0;
    for (const PlayerShot& s : shots) {
      damage += s.power;
      // A count of 0 shows that new shots are not moved in the update that fires them; each later
      // move adds one.
      EXPECT_EQ(s.cnt, 0);
      EXPECT_EQ(s.speed, 20);
    }
    EXPECT_EQ(damage, c.damage) << "power " << c.power;
  }
}

// The table is empty, so shot i lands in slot i and the expected rows also fix the order of
// creation. Their powers add up to 2 * 20 + 4 * 5 + 2 * 10 = 80.
TEST_F(PlayerTest, FullPowerVolleyLayout) {
  g.player.power = 300;
  g.player.x = 100;
  g.player.y = 300;
  g.player.shot_cnt = 2;
  g.key_hold[KEY_Z] = 1;
  player_shot_update();
  struct Expected {
    double x, y, angle;
    int power;
  } expected[] = {
      {90, 280, -PI / 2, 20},
      {110, 280, -PI / 2, 20},
      {90, 280, -PI / 2, 5},
      {110, 280, -PI / 2, 5},
      {80, 300, -PI / 2, 5},
      {120, 300, -PI / 2, 5},
      {80, 300, -PI / 2 - PI / 17, 10},
      {120, 300, -PI / 2 + PI / 17, 10},
  };
  for (int i = 0; i < 8; ++i) {
    const PlayerShot& s = g.player_shot[i];
    EXPECT_EQ(s.x, expected[i].x) << i;
    EXPECT_EQ(s.y, expected[i].y) << i;
    EXPECT_NEAR(s.angle, expected[i].angle, 1e-12) << i;
    EXPECT_EQ(s.power, expected[i].power) << i;
  }
}

TEST_F(PlayerTest, FullTableSkipsShotsButStillSounds) {
  // The fillers have speed 0 and stand inside the field, so the update moves none of them out and
  // frees no further slot.
  for (int i = 0; i < PLAYER_SHOT_MAX; ++i) g.player_shot[i] = PlayerShot{1, 1, 1, 200, 200, 0, 0};
  // Free three scattered slots: the volley fills them in table order, the rest is dropped.
  for (int slot : {5, 40, 79}) g.player_shot[slot].flag = 0;
  g.player.power = 300;
  g.player.shot_cnt = 2;
  g.key_hold[KEY_Z] = 1;
  player_shot_update();
  EXPECT_TRUE(requested(SE_PLAYER_SHOT));
  EXPECT_EQ(g.player_shot[5].power, 20);
  EXPECT_EQ(g.player_shot[40].power, 20);
  EXPECT_EQ(g.player_shot[79].power, 5);

  // Now no slot is free at all, and the sound is still requested.
  SetUp();
  for (PlayerShot& s : g.player_shot) s = PlayerShot{1, 1, 1, 200, 200, 0, 0};
  g.player.shot_cnt = 2;
  g.key_hold[KEY_Z] = 1;
  player_shot_update();
  EXPECT_TRUE(requested(SE_PLAYER_SHOT));
}

TEST_F(PlayerTest, ShotsLeaveTheFieldWithAMargin) {
  // From y 423 straight up at 20 px: the 24th move reaches -57, past the 47 px margin.
  g.player_shot[0] = PlayerShot{1, 20, 0, -8, 423, -PI / 2, 20};
  // No button is held, so these calls only move the shot: after 23 of them y is 423 - 460 = -37.
  for (int move = 1; move <= 23; ++move) player_shot_update();
  EXPECT_EQ(g.player_shot[0].flag, 1) << "x = -8 is inside the 25 px side margin";
  EXPECT_EQ(g.player_shot[0].cnt, 23);
  player_shot_update();
  EXPECT_EQ(g.player_shot[0].flag, 0);

  // Sideways only x < -25 or x > 409 removes a shot; downwards y > 495.
  g.player_shot[1] = PlayerShot{1, 20, 0, -4, 200, PI, 20};       // to -24: stays
  g.player_shot[2] = PlayerShot{1, 20, 0, -6, 200, PI, 20};       // to -26: removed
  g.player_shot[3] = PlayerShot{1, 20, 0, 389, 200, 0, 20};       // to 409: stays
  g.player_shot[4] = PlayerShot{1, 20, 0, 200, 476, PI / 2, 20};  // to 496: removed
  player_shot_update();
  EXPECT_EQ(g.player_shot[1].flag, 1);
  EXPECT_EQ(g.player_shot[2].flag, 0);
  // Angle 0 has a cosine of exactly 1, so the shot lands on 409 itself and shows that the limit
  // still belongs to the field.
  EXPECT_EQ(g.player_shot[3].flag, 1);
  EXPECT_EQ(g.player_shot[4].flag, 0);
}

// Neither the hit window (1) nor the respawn glide (2) blocks firing.
TEST_F(PlayerTest, ShipFiresInEveryState) {
  for (int state : {1, 2}) {
    SetUp();
    g.player.state = state;
    g.player.shot_cnt = 2;
    hold_pad(config.pad.shot);
    player_shot_update();
    EXPECT_EQ(live_shots().size(), 2u) << "state " << state;
  }
}

}  // namespace
