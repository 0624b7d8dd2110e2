// Ready-made play-field states for drawing tests, screenshots and the drawing benchmark. They
// place records straight into `g`; effect pictures come from `assets`, so load it first.
#pragma once

#include <cmath>

#include "record/game.h"
#include "shared/assets.h"

namespace play_scenes {

// A live bullet that has flown for a while.
inline Bullet live_bullet(int kind, int color, double x, double y, double angle, double speed) {
  Bullet b{};
  b.flag = 1;
  b.kind = kind;
  b.color = color;
  b.cnt = 30;
  b.x = x;
  b.y = y;
  b.angle = angle;
  b.speed = speed;
  return b;
}

// A ring of `count` bullets around (cx, cy) at `radius`, flying outward, in group slots from
// `first` on.
inline void ring(Bullet* slots, int first, int count, double cx, double cy, double radius, int kind,
                 int color) {
  for (int i = 0; i < count; ++i) {
    const double a = i * PI2 / count;
    slots[first + i] =
        live_bullet(kind, color, cx + std::cos(a) * radius, cy + std::sin(a) * radius, a, 2.0);
  }
}

inline void enemy_at(int slot, double x, double y, int image, int dir) {
  Enemy& e = g.enemy[slot];
  e = Enemy{};
  e.flag = 1;
  e.image = image;
  e.dir = e.dir_shown = dir;
  e.hp = 100;
  e.x = x;
  e.y = y;
  e.vy = 0.5;
}

inline void effect_at(int slot, int kind, int image, int blend, int alpha, double x, double y,
                      double scale, double angle) {
  g.effect[slot] = Effect{1, 8, kind, image, blend, alpha, x, y, scale, angle};
}

// The start of an ordinary stage frame: a ship mid-field, full HP, some power and graze.
inline void base() {
  g = Game{};
  g.func_state = 100;
  g.bright_level = 255;
  g.global_frame = 1234;
  g.stage_frame = 600;
  g.hp_gauge_y = 327;
  g.player.x = 192;
  g.player.y = 360;
  g.player.hp = 50;
  g.player.power = 125;
  g.player.bombs = 2;
  g.player.lives = 2;
  g.player.graze = 37;
  const int spell[BOSS_PHASE_COUNT] = {0, 1, 0, 1, 0, 1, 1};
  for (int i = 0; i < BOSS_PHASE_COUNT; ++i) g.boss_spell_flag[i] = spell[i];
}

// A wave of enemies firing rings, the ship shooting upward, a few items falling.
inline void normal_stage() {
  base();
  enemy_at(0, 96, 90, 0, 1);
  enemy_at(1, 288, 90, 0, 1);
  enemy_at(2, 192, 150, 1, 0);
  enemy_at(3, 60, 200, 2, 2);
  for (int i = 0; i < 4; ++i) {
    g.bullet_group[i].flag = 1;
    g.bullet_group[i].owner = i;
    ring(g.bullet_group[i].bullet, 0, 16, g.enemy[i].x, g.enemy[i].y, 40, 1, i);
    ring(g.bullet_group[i].bullet, 16, 12, g.enemy[i].x, g.enemy[i].y, 90, 2, (i + 2) % 5);
  }
  for (int i = 0; i < 6; ++i) {
    PlayerShot& s = g.player_shot[i];
    s.flag = 1;
    s.power = 20;
    s.x = g.player.x + (i % 2 == 0 ? -10 : 10);
    s.y = g.player.y - 40 - 60 * (i / 2);
    s.angle = -PI_HALF;
    s.speed = 20;
  }
  const int kinds[3] = {0, 1, 3};
  for (int i = 0; i < 3; ++i) g.item[i] = Item{1, kinds[i], 0, 1.0, 150.0 + 40 * i, 250.0, 0.6};
}

// The ship hit and frozen: the field dimmed, sparks around the ship.
inline void hit_window() {
  normal_stage();
  g.bright_level = 80;
  g.player.state = 1;
  g.player.cnt = 4;
  for (int i = 0; i < 3; ++i) {
    effect_at(10 + i, 4, assets.img_hit_effect[i * 2], 1, 255, g.player.x, g.player.y,
              0.3 + 0.2 * i, i * 1.9);
  }
}

// The boss in a spell phase at half HP with rings of its own bullets.
inline void spell_phase() {
  base();
  g.boss_active = 1;
  g.boss_phase = 1;
  g.boss_state = 2;
  g.boss_hp = 2000;
  g.boss_hp_max = 4000;
  g.boss_x = g.boss_draw_x = 192;
  g.boss_y = 100;
  g.boss_draw_y = 104;
  g.boss_group.flag = 1;
  ring(g.boss_group.bullet, 0, 30, 192, 100, 60, 1, 1);
  ring(g.boss_group.bullet, 30, 30, 192, 100, 130, 1, 2);
  ring(g.boss_group.bullet, 60, 20, 192, 100, 200, 0, 4);
  ring(g.boss_group.bullet, 80, 40, 192, 100, 260, 3, 0);
}

// A bomb going off at the ship: the picture half grown, the ship blinking.
inline void bomb() {
  normal_stage();
  g.player.bombs = 1;
  g.player.invincible = 10;
  g.bomb_active = 1;
  g.bomb_cnt = 12;
  for (BulletGroup& group : g.bullet_group)
    for (Bullet& b : group.bullet) b.flag = 0;
  effect_at(0, 1, assets.img_bomb, 2, 255, g.player.x, g.player.y, 0.5 + 0.17 * 12, 0);
}

// The boss has just exploded: its sparks bloom, the field shakes, its items are out.
inline void boss_death_shake() {
  base();
  g.boss_defeats = 1;
  g.shake_active = 1;
  g.shake_cnt = 5;
  g.shake_dx = 7;
  g.shake_dy = -5;
  for (int i = 0; i < 8; ++i) {
    effect_at(i, 3, assets.img_hit_effect_big[i * 2], 1, 255 - 20 * i, 192 + 12 * std::cos(i),
              110 + 12 * std::sin(i), 0.3 + 0.1 * i, i * 0.8);
  }
  for (int i = 0; i < 10; ++i)
    g.item[i] = Item{1, i % 2 == 0 ? 0 : 3, 0, -2.0, 140.0 + 10 * i, 90.0 + (i % 3) * 12, 0.5};
}

// The heaviest frame the drawing meets in practice: 3,000 live bullets, 30 enemies, 30 effects.
inline void heavy() {
  normal_stage();
  for (int i = 0; i < ENEMY_MAX; ++i) enemy_at(i, 20 + 12 * i, 40 + (i % 5) * 30, i % 3, i % 3);
  for (int grp = 0; grp < BULLET_GROUP_MAX; ++grp) {
    g.bullet_group[grp] = BulletGroup{};
    g.bullet_group[grp].flag = 1;
    g.bullet_group[grp].owner = grp;
    // 20 groups of 100 enemy bullets, spread through each group's slots.
    if (grp >= 20) continue;
    for (int k = 0; k < 100; ++k) {
      g.bullet_group[grp].bullet[k * 9] =
          live_bullet(1 + k % 3, (grp + k) % 5, (grp * 37 + k * 53) % 384,
                      (grp * 71 + k * 29) % 448, k * 0.3, 2.0);
    }
  }
  g.boss_group.flag = 1;
  for (int k = 0; k < 1000; ++k) {
    g.boss_group.bullet[k * 2] =
        live_bullet(k % 4, k % 5, (k * 41) % 384, (k * 67) % 448, k * 0.17, 3.0);
  }
  const int layers[4] = {0, 1, 3, 4};
  for (int i = 0; i < EFFECT_MAX; ++i) {
    const int kind = layers[i % 4];
    const int image = kind == 1   ? assets.img_bomb
                      : kind == 3 ? assets.img_hit_effect_big[i % HIT_EFFECT_BIG_CELLS]
                                  : assets.img_hit_effect[i % HIT_EFFECT_CELLS];
    effect_at(i, kind, image, kind == 1 ? 2 : 1, 200, 30 + 11 * i, 60 + 13 * i, 0.8, i * 0.4);
  }
  g.boss_active = 1;
  g.boss_phase = 0;
  g.boss_hp = 3000;
  g.boss_hp_max = 3000;
  g.boss_draw_x = 192;
  g.boss_draw_y = 90;
}

}  // namespace play_scenes
