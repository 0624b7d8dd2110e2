/*
 * Checks the ship's movement, hit window, death, respawn glide, invincibility and low-HP warning
 * through what they leave in the shared record g. The movement rows call player_move once with
 * arrow keys or a pad word, while most later tests set state and cnt by hand and step
 * player_update. State goes from 1, the hit window, either back to 0 by a rescue or to 2, the
 * glide, which ends in 0. Tests that loop over a table call SetUp before each row, because the
 * rows share g and the fake pad.
 */
#include <cmath>

#include "player_fixture.h"

namespace {

// About 2.828, so a diagonal step is as long as a straight one: 2.828 on both axes makes 4 px.
constexpr double D = 4.0 / std::sqrt(2.0);  // one axis of a diagonal step

struct MoveCase {
  const char* name;
  int keys[4];  // arrow keys held
  int pad;      // pad-1 word
  bool slow;
  double x0, y0;
  double x1, y1;
  int image;  // added to the idle image
};

// GoogleTest finds this overload by the argument's type and prints the row's name in a failure
// instead of its raw bytes.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class MoveTest : public PlayerTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, StepsAndBounds) {
  const MoveCase& c = GetParam();
  // Rows name at most four keys; the unused places are zero-filled, and 0 means no key.
  for (int key : c.keys)
    if (key != 0) g.key_hold[key] = 1;
  fake.pad_alone = c.pad;
  if (c.slow) g.key_hold[KEY_LSHIFT] = 5;
  g.player.x = c.x0;
  g.player.y = c.y0;
  player_move();
  EXPECT_NEAR(g.player.x, c.x1, 1e-9);
  EXPECT_NEAR(g.player.y, c.y1, 1e-9);
  EXPECT_EQ(g.player.image, c.image);
}

constexpr int PAD_RIGHT = 1 << PAD_BIT_RIGHT, PAD_LEFT = 1 << PAD_BIT_LEFT;
constexpr int PAD_UP = 1 << PAD_BIT_UP, PAD_DOWN = 1 << PAD_BIT_DOWN;

// A step that would leave the field is refused on that axis, not clamped: from x 372 a step to 376
// leaves 372, while 370 reaches 374. The other axis still moves by its diagonal share, as in
// SlideAlongLeftWall. The same rule holds a ship at y 448, since 444 is still outside, but lets
// 446.5 rise to 442.5. Row names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Ship, MoveTest,
    ::testing::Values(
        MoveCase{"RightBeatsLeft", {KEY_RIGHT, KEY_LEFT}, 0, false, 100, 200, 104, 200, 2},
        MoveCase{"UpBeatsDown", {KEY_UP, KEY_DOWN}, 0, false, 100, 200, 100, 196, 0},
        MoveCase{"AllFourIsRightUp",
                 {KEY_RIGHT, KEY_LEFT, KEY_UP, KEY_DOWN},
                 0,
                 false,
                 100,
                 200,
                 100 + D,
                 200 - D,
                 2},
        MoveCase{"PadLeftDown", {}, PAD_LEFT | PAD_DOWN, false, 100, 200, 100 - D, 200 + D, 4},
        MoveCase{"PadRight", {}, PAD_RIGHT, false, 100, 200, 104, 200, 2},
        MoveCase{"SlowStraight", {KEY_UP}, 0, true, 100, 200, 100, 200 - 4.0 / 3, 0},
        MoveCase{
            "SlowDiagonal", {}, PAD_RIGHT | PAD_UP, true, 100, 200, 100 + D / 3, 200 - D / 3, 2},
        MoveCase{"LeftWallBlocksX", {KEY_LEFT}, 0, false, 12, 200, 12, 200, 4},
        MoveCase{"SlideAlongLeftWall", {KEY_LEFT, KEY_UP}, 0, false, 12, 200, 12, 200 - D, 4},
        MoveCase{"RightEdgeInclusive", {KEY_RIGHT}, 0, false, 370, 200, 374, 200, 2},
        MoveCase{"RightWallBlocksX", {KEY_RIGHT}, 0, false, 372, 200, 372, 200, 2},
        MoveCase{"TopWallBlocksY", {KEY_UP, KEY_RIGHT}, 0, false, 100, 5, 100 + D, 5, 2},
        MoveCase{"BottomEdgeInclusive", {KEY_DOWN}, 0, false, 100, 439, 100, 443, 0},
        MoveCase{"GlideBelowFieldCannotRise", {KEY_UP}, 0, false, 100, 448, 100, 448, 0},
        MoveCase{"GlideRisesOnceInRange", {KEY_UP}, 0, false, 100, 446.5, 100, 442.5, 0}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, FrozenInHitWindow) {
  g.player.state = 1;
  g.player.x = 100;
  g.player.y = 200;
  g.key_hold[KEY_RIGHT] = 1;
  player_move();
  EXPECT_EQ(g.player.x, 100);
  EXPECT_EQ(g.player.image, 0);
}

TEST_F(PlayerTest, IdleAnimationAlternatesEverySixUpdates) {
  int images[12];
  for (int& image : images) {
    player_update();
    image = g.player.image;
  }
  // cnt runs 1..12: cells 0 for cnt 1..5, 1 for 6..11, 0 again at 12.
  const int expected[12] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(images[i], expected[i]) << i;
}

// The rescue window is the updates that see cnt 0..10; the bomb input and a bomb are both needed.
TEST_F(PlayerTest, HitWindowRescueOrDeath) {
  // In state_after, 0 is a rescue, 1 a window still open and 2 a death. key_x is the hold count of
  // the X key, so 1 is a fresh press and 2 a key already down. The row that dies still ends with 2
  // bombs because a death sets the stock to 2.
  struct Case {
    int cnt;
    bool pad_bomb;
    int key_x;
    int bombs;
    int state_after;
  } cases[] = {
      {10, true, 0, 2, 0},  // last rescue frame
      {11, true, 0, 2, 2},  // too late: dies even with the input
      {5, false, 1, 1, 0},  // X pressed this frame
      {5, false, 2, 1, 1},  // X held since last frame does not count
      {5, true, 0, 0, 1},   // no bomb in stock
      {3, false, 0, 2, 1},  // no input
  };
  for (const Case& c : cases) {
    SetUp();
    g.player.state = 1;
    g.player.cnt = c.cnt;
    g.player.bombs = c.bombs;
    if (c.pad_bomb) hold_pad(config.pad.bomb);
    g.key_hold[KEY_X] = c.key_x;
    player_update();
    EXPECT_EQ(g.player.state, c.state_after) << "cnt " << c.cnt;
    // The field stays dimmed at 80 only while the window is open; rescue and death both bring back
    // 255.
    EXPECT_EQ(g.bright_level, c.state_after == 1 ? 80 : 255) << "cnt " << c.cnt;
    EXPECT_EQ(g.player.bombs, c.bombs) << "the rescue itself takes no bomb";
  }
}

// A death costs 100 power, but never goes below 0: 300 leaves 200, and 80 leaves 0. Refilled HP
// depends on the difficulty, 50 for 0 and 80 for 1. Dying with 0 lives leaves -1 and sets
// game_over.
TEST_F(PlayerTest, DeathSequence) {
  struct Case {
    int difficulty, power, lives;
    int hp_after, power_after, game_over;
  } cases[] = {
      {0, 80, 2, 50, 0, 0},
      {1, 300, 1, 80, 200, 0},
      {0, 150, 0, 50, 50, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    Player& p = g.player;
    g.difficulty = c.difficulty;
    p.state = 1;
    p.cnt = 11;
    p.x = 100;
    p.y = 440;
    p.hp = 3;
    p.bombs = 0;
    p.power = c.power;
    p.lives = c.lives;
    p.hp_warned = 1;
    player_update();
    EXPECT_EQ(p.state, 2);
    EXPECT_EQ(p.cnt, 1);
    EXPECT_EQ(p.x, 192);
    EXPECT_EQ(p.y, 478 - 1.5) << "the first glide step runs in the death frame";
    EXPECT_EQ(p.invincible, 2);
    EXPECT_EQ(p.hp, c.hp_after);
    EXPECT_EQ(p.power, c.power_after);
    EXPECT_EQ(p.lives, c.lives - 1);
    EXPECT_EQ(p.bombs, 2);
    EXPECT_EQ(p.hp_warned, 0);
    EXPECT_EQ(g.game_over, c.game_over);
    EXPECT_EQ(fake.count("StopSound") > 0, c.game_over == 1) << "music stops only at game over";
    // Two large power items where the ship was; the first exactly there.
    ASSERT_EQ(live_items(), 2);
    EXPECT_EQ(g.item[0].kind, 3);
    EXPECT_EQ(g.item[1].kind, 3);
    // The drop uses the position from before the ship is moved to 192, 478, so it must come first.
    EXPECT_EQ(g.item[0].x, 100);
    EXPECT_EQ(g.item[0].y, 440);
  }
}

TEST_F(PlayerTest, GameOverClearedByNextDeath) {
  g.game_over = 1;
  g.player.lives = 3;
  g.player.state = 1;
  g.player.cnt = 11;
  player_update();
  EXPECT_EQ(g.game_over, 0);
}

// The glide starts at y 478 and rises 1.5 per update, counting the death frame: 62 updates give
// 478 - 93 = 385. A held pad direction ends it once y is below 428, which is 428.5 after 33
// updates and 427 after 34.
TEST_F(PlayerTest, RespawnGlide) {
  struct Case {
    const char* name;
    int pad;
    int key;
    int updates;  // including the death frame
    double final_y;
  } cases[] = {
      {"unsteered", 0, 0, 62, 385},
      {"pad direction below 428", 1 << 1, 0, 34, 427},  // default left bit
      {"arrow keys do not end it", 0, KEY_LEFT, 62, 385},
  };
  for (const Case& c : cases) {
    SetUp();
    g.player.state = 1;
    g.player.cnt = 11;
    fake.pad_alone = c.pad;
    if (c.key != 0) g.key_hold[c.key] = 1;
    int updates = 0;
    do {
      player_update();
      ++updates;
    } while (g.player.state == 2 && updates < 200);
    EXPECT_EQ(updates, c.updates) << c.name;
    EXPECT_EQ(g.player.y, c.final_y) << c.name;
    EXPECT_EQ(g.player.state, 0) << c.name;
    EXPECT_EQ(g.player.cnt, 1) << c.name << ": reset to 0 at the end, then counted";
  }
}

// The counter doubles as the switch: 0 is off and stays 0, while a start at 1 counts up to 110 and
// then drops to 0.
TEST_F(PlayerTest, InvincibilityRunsTo110ThenEnds) {
  g.player.invincible = 1;
  for (int i = 0; i < 109; ++i) player_update();
  EXPECT_EQ(g.player.invincible, 110);
  player_update();
  EXPECT_EQ(g.player.invincible, 0);
  player_update();
  EXPECT_EQ(g.player.invincible, 0);
}

TEST_F(PlayerTest, LowHpWarningOncePerWarnedFlag) {
  g.player.hp = 6;
  player_update();
  EXPECT_FALSE(requested(SE_WARNING));
  g.player.hp = 5;
  player_update();
  EXPECT_TRUE(requested(SE_WARNING));
  // Without this the request from the previous update would still be set and hide whether a new
  // one was made.
  clear_requests();
  player_update();
  EXPECT_FALSE(requested(SE_WARNING)) << "sounds once";
  g.player.hp_warned = 0;  // what an HP item does
  player_update();
  EXPECT_TRUE(requested(SE_WARNING));
}

}  // namespace
