/*
 * Runs the bomb and the screen shake as two separate clocks in g. bomb_update spends a bomb, wipes
 * bullets and opens the active span; while it is open, bomb_damage hurts enemies and an attacking
 * boss on each call. shake_start arms a shake that shake_update turns into random offsets until
 * its time is up.
 */
#include "player/bomb.h"

#include "enemy/bullet_extents.h"
#include "enemy/bullets.h"
#include "player/collision.h"
#include "player/effects.h"
#include "player/player.h"
#include "player/player_controls.h"
#include "record/game.h"
#include "shared/assets.h"
#include "shared/random.h"
#include "shared/sound.h"

namespace {

constexpr int BOMB_FRAMES = 30;
constexpr int BOMB_DAMAGE = 6;
constexpr double BOMB_PICTURE_SCALE = 0.5;
constexpr int SHAKE_DURATION = 40;
constexpr int SHAKE_AMPLITUDE = 10;

// While the boss's own group is open only its bullets are wiped.
void clear_bullets() {
  if (g.boss_group.flag != 0) {
    for (Bullet& b : slots_in_reach(g.boss_group.bullet, BOSS_BULLET_TABLE))
      if (b.flag != 0) free_bullet(b);
    return;
  }
  for (int n = 0; n < BULLET_GROUP_MAX; ++n)
    for (Bullet& b : slots_in_reach(g.bullet_group[n].bullet, n))
      if (b.flag > 0) free_bullet(b);
}

void place_bomb_picture() {
  Effect* e = new_effect(EFFECT_BOMB, assets.img_bomb, EFFECT_BLEND_ALPHA, g.player.x, g.player.y);
  if (e == nullptr) return;
  e->scale = BOMB_PICTURE_SCALE;
  e->angle = 0;
}

int shake_offset() {
  return static_cast<int>(rand_pm(g.shake_amplitude));
}

}  // namespace

void bomb_update() {
  Player& p = g.player;
  if ((p.state == SHIP_NORMAL || p.state == SHIP_HIT_WINDOW) && g.bomb_active == 0 &&
      bomb_input() && p.bombs > 0) {
    p.bombs -= 1;
    clear_bullets();
    g.bomb_active = 1;
    p.invincible = 1;
    request_se(SE_BOMB);
    place_bomb_picture();
    g.bomb_cnt = 1;
  } else if (g.bomb_active == 1) {
    g.bomb_cnt += 1;
    // The release sets the count to 1, so the 30th update after it reaches 31 and ends the bomb.
    if (g.bomb_cnt > BOMB_FRAMES) g.bomb_active = 0;
  }
}

void bomb_damage() {
  if (g.bomb_active != 1) return;
  for (int j = 0; j < ENEMY_MAX; ++j) {
    if (g.enemy[j].flag <= 0) continue;
    g.enemy[j].hp -= BOMB_DAMAGE;
    // An enemy dies only below 0 HP: one with 12 is at 0 after two calls and dies on the third.
    enemy_damaged(j);
  }
  if (g.boss_active == 1 && g.boss_state == BOSS_ATTACKING) g.boss_hp -= BOMB_DAMAGE;
}

void shake_start() {
  g.shake_active = 1;
  g.shake_cnt = 0;
  g.shake_duration = SHAKE_DURATION;
  g.shake_amplitude = SHAKE_AMPLITUDE;
}

void shake_update() {
  if (g.shake_active != 1) return;
  g.shake_dx = shake_offset();
  g.shake_dy = shake_offset();
  g.shake_cnt += 1;
  // Updates 1 to 40 keep their offsets; the 41st draws two more random numbers, then sets both to
  // 0.
  if (g.shake_cnt > g.shake_duration) {
    g.shake_active = 0;
    g.shake_dx = 0;
    g.shake_dy = 0;
  }
}
