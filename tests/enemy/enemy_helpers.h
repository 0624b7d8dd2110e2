// Small set-ups shared by the enemy tests: an enemy put straight into a slot and a group opened
// by hand, without going through the stage's schedule.
#pragma once

#include <vector>

#include "enemy/enemy.h"
#include "record/game.h"
#include "shared/sound.h"

inline Enemy& put_enemy(int slot, double x, double y, int bullet_pattern = 0) {
  Enemy& e = g.enemy[slot];
  e = Enemy{};
  e.flag = 1;
  e.dir = 1;
  e.x = x;
  e.y = y;
  e.fire_frame = 30;
  e.bullet_pattern = bullet_pattern;
  e.bullet_kind = 1;
  e.bullet_color = 2;
  return e;
}

inline BulletGroup& open_group(int n, int owner, int pattern, int cnt = 0) {
  BulletGroup& grp = g.bullet_group[n];
  grp = BulletGroup{};
  grp.flag = 1;
  grp.owner = owner;
  grp.pattern = pattern;
  grp.cnt = cnt;
  return grp;
}

inline Bullet& put_bullet(int n, int k, double x, double y, double angle, double speed) {
  Bullet& b = g.bullet_group[n].bullet[k];
  b = Bullet{};
  b.flag = 1;
  b.x = x;
  b.y = y;
  b.angle = angle;
  b.speed = speed;
  return b;
}

struct NewBullet {
  int c;  // the group's counter in the frame it was placed
  int slot;
  Bullet bullet;  // as it stands at the end of that frame
};

// Runs one frame of the bullet groups with fresh sound requests and returns the bullets group
// `n` placed in it: those that have been moved exactly once.
inline std::vector<NewBullet> group_frame(int n) {
  for (int& r : g.se_request) r = 0;
  const int c = g.bullet_group[n].cnt;
  bullet_groups_update();
  std::vector<NewBullet> placed;
  for (int k = 0; k < GROUP_BULLET_MAX; ++k) {
    const Bullet& b = g.bullet_group[n].bullet[k];
    if (b.flag > 0 && b.cnt == 1) placed.push_back({c, k, b});
  }
  return placed;
}
