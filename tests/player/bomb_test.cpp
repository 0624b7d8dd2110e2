/*
 * Runs the bomb and the screen shake frame by frame on the shared game state g and checks what
 * each step leaves there. The tests set g directly, raise the bomb input through the pad or KEY_X,
 * and call bomb_update, which handles both release and ending. Simulated frames call bomb_damage
 * first, so a bomb still deals damage in the frame that ends it. Table tests call SetUp again for
 * each case so that nothing carries over.
 */
#include "player/bomb.h"

#include <vector>

#include "player/effects.h"
#include "player_fixture.h"

namespace {

TEST_F(PlayerTest, BombReleaseConditions) {
  struct Case {
    int state, bombs, bomb_active;
    bool released;
  } cases[] = {
      {0, 2, 0, true},  {1, 1, 0, true},  // normal and hit window
      {2, 2, 0, false},                   // gliding
      {0, 0, 0, false},                   // none in stock
      {0, 2, 1, false},                   // one already running
  };
  for (const Case& c : cases) {
    SetUp();
    g.player.state = c.state;
    g.player.bombs = c.bombs;
    g.bomb_active = c.bomb_active;
    // A count of 5 tells three outcomes apart: a release leaves 1, a running bomb counts on to 6,
    // and a refused release leaves 5.
    g.bomb_cnt = 5;
    hold_pad(config.pad.bomb);
    bomb_update();
    EXPECT_EQ(requested(SE_BOMB), c.released) << "state " << c.state << " bombs " << c.bombs;
    EXPECT_EQ(g.player.bombs, c.bombs - (c.released ? 1 : 0));
    EXPECT_EQ(g.bomb_cnt, c.released ? 1 : c.bomb_active ? 6 : 5);
  }
}

TEST_F(PlayerTest, ReleaseWipesBulletsAndPlacesThePicture) {
  assets.img_bomb = 77;
  g.player.x = 150;
  g.player.y = 300;
  place_bullet(0, 0, 10, 10, 0);
  place_bullet(29, 899, 10, 10, 0).grazed = 1;
  g.bullet_group[29].flag = 0;  // bullets of a closed group go too
  hold_pad(config.pad.bomb);
  bomb_update();
  EXPECT_EQ(g.bullet_group[0].bullet[0].flag, 0);
  EXPECT_EQ(g.bullet_group[29].bullet[899].flag, 0);
  EXPECT_EQ(g.bullet_group[29].bullet[899].grazed, 0);
  EXPECT_EQ(g.bullet_group[0].flag, 1) << "the group stays open";
  EXPECT_EQ(g.bomb_active, 1);
  EXPECT_EQ(g.player.invincible, 1);
  const Effect& e = g.effect[0];
  EXPECT_EQ(e.flag, 1);
  EXPECT_EQ(e.kind, EFFECT_BOMB);
  EXPECT_EQ(e.image, 77);
  EXPECT_EQ(e.blend, EFFECT_BLEND_ALPHA);
  EXPECT_EQ(e.alpha, 255);
  EXPECT_EQ(e.scale, 0.5);
  EXPECT_EQ(e.x, 150);
  EXPECT_EQ(e.y, 300);
}

TEST_F(PlayerTest, WhileTheBossFiresOnlyItsBulletsAreWiped) {
  g.boss_group.flag = 1;
  g.boss_group.bullet[2499].flag = 3;  // any non-zero flag
  place_bullet(0, 0, 10, 10, 0);
  hold_pad(config.pad.bomb);
  bomb_update();
  EXPECT_EQ(g.boss_group.bullet[2499].flag, 0);
  EXPECT_EQ(g.bullet_group[0].bullet[0].flag, 1);
}

TEST_F(PlayerTest, BombStillWorksWithoutAFreeEffectSlot) {
  // Every slot holds a live spark, so the bomb picture has nowhere to go; the bomb itself must not
  // depend on it.
  for (Effect& e : g.effect) e = Effect{1, 0, EFFECT_ENEMY_SPARK, 0, 1, 255, 0, 0, 0, 0};
  hold_pad(config.pad.bomb);
  bomb_update();
  EXPECT_EQ(g.bomb_active, 1);
  EXPECT_EQ(live_effects(EFFECT_BOMB), 0);
}

// Frames (counted from 0) in which a bomb is released while the input is held throughout.
std::vector<int> release_frames(bool pad, int frames) {
  std::vector<int> out;
  for (int f = 0; f < frames; ++f) {
    for (int& r : g.se_request) r = 0;
    // The count is 1 in frame 0 only, and that press releases the bomb; the higher counts of a key
    // still held do not.
    if (!pad) g.key_hold[KEY_X] = f + 1;
    bomb_damage();
    bomb_update();
    if (g.se_request[SE_BOMB] == 1) out.push_back(f);
  }
  return out;
}

TEST_F(PlayerTest, HeldPadFiresAgainAfterTheBombEnds) {
  hold_pad(config.pad.bomb);
  // The bomb from frame 0 ends in frame 30, so the held pad can release again in frame 31. A third
  // release would be due in frame 62, within the 80 frames, but the stock of 2 is empty by then.
  EXPECT_EQ(release_frames(true, 80), (std::vector<int>{0, 31}));
  EXPECT_EQ(g.player.bombs, 0);
}

TEST_F(PlayerTest, HeldXFiresOnce) {
  EXPECT_EQ(release_frames(false, 80), (std::vector<int>{0}));
  EXPECT_EQ(g.player.bombs, 1);
}

TEST_F(PlayerTest, BombDamageOverItsThirtyFrames) {
  g.key_hold[KEY_X] = 1;
  bomb_update();  // release in frame F
  g.key_hold[KEY_X] = 2;
  place_enemy(0, 100, 100, 150);
  place_enemy(1, 200, 100, 180);
  g.boss_active = 1;
  g.boss_state = 2;
  g.boss_hp = 1000;
  int death_frame = 0;
  // Each bomb_damage takes 6 HP. The enemy with 150 stands at 0 after 25 hits and dies at -6 in
  // frame 26; the one with 180 gets 30 hits and lives on at exactly 0. Frames 31 to 40 show that
  // nothing more is dealt after the end.
  for (int frame = 1; frame <= 40; ++frame) {
    bomb_damage();
    bomb_update();
    if (death_frame == 0 && g.enemy[0].flag == 0) death_frame = frame;
    if (frame == 29) {
      EXPECT_EQ(g.bomb_active, 1);
    }
    if (frame == 30) {
      EXPECT_EQ(g.bomb_active, 0) << "ends in frame F+30";
    }
  }
  EXPECT_EQ(death_frame, 26);
  EXPECT_EQ(g.enemy[1].flag, 1);
  EXPECT_EQ(g.enemy[1].hp, 0);
  EXPECT_EQ(g.boss_hp, 1000 - 180);
}

TEST_F(PlayerTest, BombHitsBossOnlyWhileItAttacks) {
  struct Case {
    int boss_active, boss_state, hp_after;
  } cases[] = {{1, 2, 494}, {1, 1, 500}, {0, 2, 500}};
  for (const Case& c : cases) {
    SetUp();
    g.bomb_active = 1;
    g.boss_active = c.boss_active;
    g.boss_state = c.boss_state;
    g.boss_hp = 500;
    bomb_damage();
    EXPECT_EQ(g.boss_hp, c.hp_after) << c.boss_active << " " << c.boss_state;
  }
}

TEST_F(PlayerTest, BulletsPlacedAfterTheReleaseSurvive) {
  g.key_hold[KEY_X] = 1;
  bomb_update();
  g.key_hold[KEY_X] = 2;
  // The wipe happens once, at release, so a bullet placed while the bomb runs has to last through
  // its end.
  Bullet& b = place_bullet(3, 7, 50, 50, 0);
  for (int frame = 0; frame < 30; ++frame) {
    bomb_damage();
    bomb_update();
  }
  EXPECT_EQ(b.flag, 1);
}

TEST_F(PlayerTest, ShakeRunsFortyUpdatesAndRestarts) {
  shake_start();
  bool moved = false;
  for (int i = 0; i < 40; ++i) {
    shake_update();
    EXPECT_GE(g.shake_dx, -10);
    EXPECT_LE(g.shake_dx, 10);
    EXPECT_GE(g.shake_dy, -10);
    EXPECT_LE(g.shake_dy, 10);
    moved |= g.shake_dx != 0 || g.shake_dy != 0;
    if (i == 20) shake_start();  // a second shake restarts the count
  }
  EXPECT_TRUE(moved);
  // The restart after the 21st update gives 40 more shaking updates; the 41st rests.
  for (int i = 0; i < 21; ++i) shake_update();
  EXPECT_EQ(g.shake_active, 1);
  // After the restart, 19 updates were left in the loop above, and 21 more make 40. The shake is
  // still active at that count; the next update ends it and zeroes the offsets.
  EXPECT_EQ(g.shake_cnt, 40);
  shake_update();
  EXPECT_EQ(g.shake_active, 0);
  EXPECT_EQ(g.shake_dx, 0);
  EXPECT_EQ(g.shake_dy, 0);
}

}  // namespace
