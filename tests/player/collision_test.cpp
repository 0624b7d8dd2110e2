/*
 * Checks how bullets meet the ship and how shots meet enemies and the boss, from the bare geometry
 * of hit_test up to passes over whole tables. bullets_collide covers grazing and hits, whose cost
 * follows the rules of player_damage; shots_collide lowers a target's HP, and enemy_damaged deals
 * with a death. All but hit_test work on g, and the order of slots matters because a hit uses up
 * the bullet or shot.
 */
#include "player/collision.h"

#include <set>
#include <string>

#include "player/effects.h"
#include "player_fixture.h"

namespace {

TEST(HitTest, SampledPathAndStrictContact) {
  struct Case {
    const char* name;
    // x1, y1 is where the mover stands now; its path reaches back from there by speed, against
    // angle, in steps of r1 + r2. With a reach of 5, a target 2.5 past the sample at 70 and 4.3 to
    // the side is 4.97 away and is hit, while 4.4 to the side gives 5.06 and a miss.
    double x1, y1, x2, y2, r1, r2, speed, angle;
    int hit;
  } cases[] = {
      // Speed 30, R 5, moving right to x 100: points 70, 75, ..., 95 and then 100 are tested.
      {"first sample", 100, 0, 66, 0, 2.5, 2.5, 30, 0, 1},
      {"touching first sample", 100, 0, 65, 0, 2.5, 2.5, 30, 0, 0},
      {"between samples, inside", 100, 0, 72.5, 4.3, 2.5, 2.5, 30, 0, 1},
      {"between samples, outside", 100, 0, 72.5, 4.4, 2.5, 2.5, 30, 0, 0},
      {"just short of the end", 100, 0, 104.9, 0, 2.5, 2.5, 30, 0, 1},
      {"touching the end", 100, 0, 105, 0, 2.5, 2.5, 30, 0, 0},
      // Not sampled when R >= speed: only the current position counts.
      {"touching circles", 0, 0, 10, 0, 5, 5, 3, 0, 0},
      {"overlapping circles", 0, 0, 9.99, 0, 5, 5, 3, 0, 1},
      {"slow mover, previous position ignored", 0, 0, -12, 0, 5, 5, 8, 0, 0},
      // Kind-3 bullet (1.5) at speed 6 against the ship's core (2): crosses between frames.
      {"fast small bullet", 103, 202.9, 100, 200, 1.5, 2.0, 6, 0, 1},
      {"fast small bullet, just wide", 103, 203.6, 100, 200, 1.5, 2.0, 6, 0, 0},
      // Radii adding up to nothing reach nothing, even on the same spot, and the test ends.
      {"no reach, moving", 0, 0, 0, 0, 0, 0, 6, 0, 0},
      {"no reach, still", 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(hit_test(c.x1, c.y1, c.x2, c.y2, c.r1, c.r2, c.speed, c.angle), c.hit) << c.name;
}

// Same numbers as the fast small bullet in the table above. The reach is 1.5 + 2 = 3.5, so samples
// fall at x 97, 100.5 and 103; the middle one is 2.94 from the centre, while both ends are about
// 4.17 away.
TEST_F(PlayerTest, FastSmallBulletCaughtBetweenFrames) {
  g.player.x = 100;
  g.player.y = 200;
  // Moved right from x 97 to 103, 2.9 px below the centre: both ends miss the core.
  Bullet& b = place_bullet(0, 0, 103, 202.9, 0, 3, 6.0, 0.0);
  bullets_collide();
  EXPECT_EQ(b.flag, 0);
  EXPECT_EQ(g.player.hp, 49);
}

// One player_damage call, before and after. The sounds are the complete set of requests, so an
// extra sound fails the case too.
struct DamageCase {
  int damage_class, hp, invincible, state;
  int hp_after, state_after;
  std::set<int> sounds;
  const char* vibration;  // "" for none
};

TEST_F(PlayerTest, DamageClasses) {
  // Classes 0, 1 and 2 cost 1, 3 and 5 HP, but only if HP stays above 0: class 1 turns 4 HP into
  // 1, while at 3 HP it opens the hit window (state 1) and leaves HP alone. Class 3 opens the
  // window even at 50 HP. Classes 5 and 7 do nothing.
  const DamageCase cases[] = {
      {0, 1, 0, 0, 1, 1, {SE_PLAYER_HIT, SE_SHIP_HIT_LIGHT}, ""},
      {0, 2, 0, 0, 1, 0, {SE_SHIP_HIT_LIGHT}, ""},
      {1, 3, 0, 0, 3, 1, {SE_PLAYER_HIT, SE_SHIP_HIT_MEDIUM}, "StartPadVibration 1 500 800"},
      {1, 4, 0, 0, 1, 0, {SE_SHIP_HIT_MEDIUM}, "StartPadVibration 1 500 800"},
      {2, 5, 0, 0, 5, 1, {SE_PLAYER_HIT, SE_SHIP_HIT_HEAVY}, "StartPadVibration 1 1000 800"},
      {2, 6, 0, 0, 1, 0, {SE_SHIP_HIT_HEAVY}, "StartPadVibration 1 1000 800"},
      {3, 50, 0, 0, 50, 1, {SE_PLAYER_HIT}, ""},
      {5, 1, 0, 0, 1, 0, {}, ""},
      {7, 1, 0, 0, 1, 0, {}, ""},
      {3, 50, 5, 0, 50, 0, {}, ""},  // invincible
      {2, 50, 0, 2, 50, 2, {}, ""},  // gliding
      {2, 50, 0, 1, 50, 1, {}, ""},  // already in the window
  };
  for (const DamageCase& c : cases) {
    SetUp();
    g.player.hp = c.hp;
    g.player.invincible = c.invincible;
    g.player.state = c.state;
    // A count of 7 shows whether the window was opened by this call, since opening it resets the
    // count to 0.
    g.player.cnt = 7;
    player_damage(c.damage_class);
    const std::string label =
        "class " + std::to_string(c.damage_class) + " hp " + std::to_string(c.hp);
    EXPECT_EQ(g.player.hp, c.hp_after) << label;
    EXPECT_EQ(g.player.state, c.state_after) << label;
    EXPECT_EQ(g.player.cnt, c.state == 0 && c.state_after == 1 ? 0 : 7) << label;
    std::set<int> sounds;
    for (int id = 0; id < SE_REQUEST_COUNT; ++id)
      if (requested(id)) sounds.insert(id);
    EXPECT_EQ(sounds, c.sounds) << label;
    const std::vector<std::string> vibrations = fake.matching("StartPadVibration");
    const std::vector<std::string> expected =
        c.vibration[0] == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.vibration};
    EXPECT_EQ(vibrations, expected) << label;
  }
}

TEST_F(PlayerTest, RandomClassActsAsOneOfTheFour) {
  std::set<int> outcomes;
  for (int i = 0; i < 200; ++i) {
    SetUp();
    seed_random(100 + i);
    player_damage(4);
    // What is left of the 50 HP tells which class was drawn: 49, 47 and 45 stand for classes 0, 1
    // and 2, and an untouched 50 with the window open stands for class 3.
    const int hp = g.player.hp;
    if (g.player.state == 1) {
      EXPECT_EQ(hp, 50);
      EXPECT_FALSE(requested(SE_SHIP_HIT_LIGHT) || requested(SE_SHIP_HIT_MEDIUM) ||
                   requested(SE_SHIP_HIT_HEAVY));
      outcomes.insert(3);
    } else if (hp == 49) {
      EXPECT_TRUE(requested(SE_SHIP_HIT_LIGHT));
      outcomes.insert(0);
    } else if (hp == 47) {
      EXPECT_TRUE(requested(SE_SHIP_HIT_MEDIUM));
      EXPECT_EQ(fake.count("StartPadVibration 1 500 800"), 1);
      outcomes.insert(1);
    } else {
      EXPECT_EQ(hp, 45);
      EXPECT_TRUE(requested(SE_SHIP_HIT_HEAVY));
      EXPECT_EQ(fake.count("StartPadVibration 1 1000 800"), 1);
      outcomes.insert(2);
    }
  }
  EXPECT_EQ(outcomes, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(PlayerTest, GodModeTakesNoDamage) {
  god_mode = true;
  player_damage(3);
  EXPECT_EQ(g.player.state, 0);
  EXPECT_FALSE(requested(SE_PLAYER_HIT));
}

TEST_F(PlayerTest, SeveralBulletsInOneFrame) {
  g.player.x = 100;
  g.player.y = 200;
  g.player.hp = 2;
  Bullet& a = place_bullet(0, 0, 100, 200, 0);
  Bullet& b = place_bullet(0, 1, 100, 200, 0);
  Bullet& c = place_bullet(1, 0, 100, 200, 1);
  // One pass takes the bullets in slot order. The first costs 1 of the 2 HP, the second finds 1 HP
  // and opens the window, and the third, whose class would vibrate the pad, meets a state that
  // takes no damage but is still removed.
  bullets_collide();
  EXPECT_EQ(g.player.hp, 1) << "the second bullet opened the window instead of taking HP";
  EXPECT_EQ(g.player.state, 1);
  EXPECT_EQ(fake.count("StartPadVibration"), 0) << "the third vanished without effect";
  EXPECT_EQ(a.flag + b.flag + c.flag, 0);
}

TEST_F(PlayerTest, BulletsMustHaveMovedAndBeLive) {
  g.player.x = 100;
  g.player.y = 200;
  place_bullet(0, 0, 100, 200, 0).cnt = 0;
  place_bullet(0, 1, 100, 200, 0).flag = 2;  // any flag but 1 is left alone
  place_bullet(1, 0, 100, 200, 0);
  g.bullet_group[1].flag = 0;  // a closed group is not tested
  bullets_collide();
  EXPECT_EQ(g.player.hp, 50);
}

TEST_F(PlayerTest, BossBulletsHitToo) {
  g.player.x = 100;
  g.player.y = 200;
  g.boss_group.flag = 1;
  Bullet& b = g.boss_group.bullet[2499];
  b = Bullet{1, 1, 1, 2, 0, 0, 100, 200, 0, 2};
  bullets_collide();
  EXPECT_EQ(b.flag, 0);
  EXPECT_EQ(g.player.hp, 45);
}

TEST_F(PlayerTest, GrazeByColourOncePerBullet) {
  struct Case {
    int color;
    int graze;
  } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 0}};
  for (const Case& c : cases) {
    SetUp();
    g.player.x = 100;
    g.player.y = 200;
    // Range 4 bullet 10 px away: inside 4 + 8 for grazing, outside 4 + 2 for a hit.
    Bullet& b = place_bullet(0, 0, 110, 200, c.color);
    bullets_collide();
    // The second pass finds the bullet already marked as grazed and must add nothing; colour 3
    // would otherwise reach 4.
    bullets_collide();
    EXPECT_EQ(g.player.graze, c.graze) << "colour " << c.color;
    EXPECT_EQ(b.grazed, c.graze > 0 ? 1 : 0);
    EXPECT_EQ(requested(SE_GRAZE), c.graze > 0);
    EXPECT_EQ(g.player.hp, 50);
  }
}

// Each colour's graze reach ends where it should: a round bullet (range 4) grazes a violet ship
// reach inside 4 + 8 and not at it, an orange one inside 4 + 9 and not at it; between the two,
// orange grazes and violet does not.
TEST_F(PlayerTest, GrazeReachEndsAtEachColoursBoundary) {
  struct Case {
    int color;
    double distance;
    int graze;
  } cases[] = {{COLOR_DEADLY, 11.9, 2}, {COLOR_DEADLY, 12.0, 0}, {COLOR_DEADLY, 12.5, 0},
               {COLOR_HEAVY, 12.5, 1},  {COLOR_HEAVY, 12.9, 1},  {COLOR_HEAVY, 13.0, 0}};
  for (const Case& c : cases) {
    SetUp();
    g.player.x = 100;
    g.player.y = 200;
    place_bullet(0, 0, 100 + c.distance, 200, c.color);
    bullets_collide();
    EXPECT_EQ(g.player.graze, c.graze) << "colour " << c.color << " at " << c.distance << " px";
    EXPECT_EQ(g.player.hp, 50);
  }
}

TEST_F(PlayerTest, NoGrazeWhileInvincibleOrOutOfState) {
  for (int state : {0, 1, 2}) {
    SetUp();
    g.player.x = 100;
    g.player.y = 200;
    g.player.state = state;
    // Each refusal is tested alone: in state 0 only the invincibility counter blocks the graze, in
    // states 1 and 2 only the state does.
    g.player.invincible = state == 0 ? 3 : 0;
    place_bullet(0, 0, 110, 200, 3);
    bullets_collide();
    EXPECT_EQ(g.player.graze, 0) << "state " << state;
  }
}

TEST_F(PlayerTest, GrazedAndHitInOneFrame) {
  g.player.x = 100;
  g.player.y = 200;
  Bullet& b = place_bullet(0, 0, 100, 200, 2);
  // One pass both counts the graze and takes the hit, 50 - 5 HP. Removing the bullet clears its
  // graze mark as well, so the freed slot carries none over.
  bullets_collide();
  EXPECT_EQ(g.player.graze, 1);
  EXPECT_EQ(g.player.hp, 45);
  EXPECT_EQ(b.flag, 0);
  EXPECT_EQ(b.grazed, 0);
}

TEST_F(PlayerTest, ExtraShipFromGraze) {
  // The extra ship is earned at 100 grazes on difficulty 0 and at 500 on difficulty 1, and the
  // count stops there: 99 + 2 gives 100, not 101. On difficulty 1 a count of 101 is an ordinary
  // value.
  struct Case {
    int difficulty, graze_before, color;
    int graze_after, lives_after, extend_done;
  } cases[] = {
      {0, 98, 2, 99, 2, 0},  {0, 99, 2, 100, 3, 1},  {0, 99, 3, 100, 3, 1},
      {1, 99, 3, 101, 2, 0}, {1, 498, 3, 500, 3, 1}, {1, 499, 3, 500, 3, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    g.difficulty = c.difficulty;
    g.player.graze = c.graze_before;
    g.player.x = 100;
    g.player.y = 200;
    place_bullet(0, 0, 110, 200, c.color);
    bullets_collide();
    EXPECT_EQ(g.player.graze, c.graze_after) << c.graze_before << " + colour " << c.color;
    EXPECT_EQ(g.player.lives, c.lives_after);
    EXPECT_EQ(g.player.extend_done, c.extend_done);
    EXPECT_EQ(requested(SE_EXTEND), c.extend_done == 1);
  }
  // Once earned, grazing stops for the rest of the game.
  place_bullet(0, 1, 90, 200, 3);
  // g still holds the last case, with extend_done set and 500 grazes. The new bullet is within
  // graze range but adds neither grazes nor a ship.
  bullets_collide();
  EXPECT_EQ(g.player.graze, 500);
  EXPECT_EQ(g.player.lives, 3);
}

TEST_F(PlayerTest, ShotPlacedThisFrameHitsNothing) {
  place_enemy(0, 100, 100, 50);
  // The third value is the shot's count. At 0 the shot lies right on the enemy and still does
  // nothing; at 1 it takes 20 HP and is used up.
  g.player_shot[0] = PlayerShot{1, 20, 0, 100, 100, -PI / 2, 20};
  shots_collide();
  EXPECT_EQ(g.enemy[0].hp, 50);
  EXPECT_EQ(g.player_shot[0].flag, 1);
  g.player_shot[0].cnt = 1;
  shots_collide();
  EXPECT_EQ(g.enemy[0].hp, 30);
  EXPECT_EQ(g.player_shot[0].flag, 0);
  EXPECT_TRUE(requested(SE_HIT));
}

TEST_F(PlayerTest, EnemyDiesOnlyBelowZero) {
  Enemy& e = place_enemy(4, 100, 100, 150);
  e.item[0] = 1;
  int hits = 0;
  while (e.flag == 1 && hits < 20) {
    // A hit uses up the shot, so each round places a new one. The 150 HP fall to 10 after 7 hits
    // and to -10 with the 8th.
    g.player_shot[0] = PlayerShot{1, 20, 1, 100, 110, -PI / 2, 20};
    clear_requests();
    shots_collide();
    ++hits;
    EXPECT_EQ(requested(SE_ENEMY_DEATH), e.flag == 0);
  }
  EXPECT_EQ(hits, 8);
  EXPECT_EQ(e.hp, -10);
  EXPECT_TRUE(requested(SE_ENEMY_DEATH));
  EXPECT_TRUE(requested(SE_HIT));
  EXPECT_EQ(g.enemy_burst[0].flag, 1);
  EXPECT_EQ(g.enemy_burst[0].x, 100);
  ASSERT_EQ(live_items(), 1);
  EXPECT_EQ(g.item[0].kind, 1);
  EXPECT_EQ(g.item[0].x, 100);

  Enemy& zero = place_enemy(5, 200, 100, 20);
  g.player_shot[0] = PlayerShot{1, 20, 1, 200, 110, -PI / 2, 20};
  shots_collide();
  EXPECT_EQ(zero.hp, 0);
  EXPECT_EQ(zero.flag, 1) << "exactly 0 HP lives on";
}

TEST_F(PlayerTest, EnemyWithoutItemLeavesNone) {
  // HP is already below zero, so enemy_damaged treats the enemy as dead without any shot.
  place_enemy(0, 100, 100, -1);  // item kind -1
  enemy_damaged(0);
  EXPECT_EQ(g.enemy[0].flag, 0);
  EXPECT_EQ(live_items(), 0);
}

TEST_F(PlayerTest, OverlappingEnemiesOnlyLowerSlotIsHit) {
  place_enemy(3, 100, 100, 100);
  place_enemy(5, 100, 100, 100);
  // The lower slot is tried first, and the shot is gone once it has hit.
  g.player_shot[0] = PlayerShot{1, 20, 1, 100, 100, -PI / 2, 20};
  shots_collide();
  EXPECT_EQ(g.enemy[3].hp, 80);
  EXPECT_EQ(g.enemy[5].hp, 100);
}

TEST_F(PlayerTest, EnemyRadiusByImage) {
  struct Case {
    int image;
    double distance;
    int hit;
  } cases[] = {{0, 21.9, 1}, {0, 22, 0}, {1, 35.9, 1}, {1, 36, 0}, {2, 21.9, 1}};
  for (const Case& c : cases) {
    SetUp();
    place_enemy(0, 100, 100, 100).image = c.image;
    g.player_shot[0] = PlayerShot{1, 20, 1, 100 + c.distance, 100, -PI / 2, 20};
    shots_collide();
    EXPECT_EQ(g.enemy[0].hp, c.hit ? 80 : 100) << "image " << c.image << " at " << c.distance;
  }
}

TEST_F(PlayerTest, DeadOwnersFirstGroupIsMarked) {
  place_enemy(7, 100, 100, -1);
  g.bullet_group[1].owner = 7;  // closed: not considered
  g.bullet_group[2].owner = 3;
  g.bullet_group[2].flag = 1;
  g.bullet_group[4].owner = 7;
  g.bullet_group[4].flag = 1;
  g.bullet_group[6].owner = 7;
  g.bullet_group[6].flag = 1;
  // The lowest open group owned by slot 7 is the one marked. Group 1 is closed and group 2 belongs
  // to another enemy, so group 4 gets flag 2, and group 6 keeps its 1 although it has the same
  // owner.
  enemy_damaged(7);
  EXPECT_EQ(g.bullet_group[1].flag, 0);
  EXPECT_EQ(g.bullet_group[2].flag, 1);
  EXPECT_EQ(g.bullet_group[4].flag, 2);
  EXPECT_EQ(g.bullet_group[6].flag, 1);
}

TEST_F(PlayerTest, ShotsHitTheBossOnlyWhileItAttacks) {
  struct Case {
    int boss_active, boss_state, hp_after;
  } cases[] = {{1, 2, 980}, {1, 1, 1000}, {0, 2, 1000}};
  for (const Case& c : cases) {
    SetUp();
    g.boss_active = c.boss_active;
    g.boss_state = c.boss_state;
    g.boss_hp = 1000;
    g.boss_x = 192;
    g.boss_y = 100;
    g.player_shot[0] = PlayerShot{1, 20, 1, 192, 140, -PI / 2, 20};
    shots_collide();
    EXPECT_EQ(g.boss_hp, c.hp_after) << c.boss_active << " " << c.boss_state;
    EXPECT_EQ(g.player_shot[0].flag, c.hp_after == 1000 ? 1 : 0);
    EXPECT_FALSE(requested(SE_HIT)) << "no sound for a boss hit";
  }
}

TEST_F(PlayerTest, EnemyShieldsTheBoss) {
  g.boss_active = 1;
  g.boss_state = 2;
  g.boss_hp = 1000;
  g.boss_x = 100;
  g.boss_y = 100;
  place_enemy(0, 100, 100, 100);
  // Enemy and boss share the same spot. Enemies are tested first and use up the shot, so the boss
  // loses nothing.
  g.player_shot[0] = PlayerShot{1, 20, 1, 100, 100, -PI / 2, 20};
  shots_collide();
  EXPECT_EQ(g.enemy[0].hp, 80);
  EXPECT_EQ(g.boss_hp, 1000);
}

}  // namespace
