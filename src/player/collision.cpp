#include "player/collision.h"

#include <algorithm>
#include <cmath>

#include "enemy/bullet_extents.h"
#include "enemy/bullets.h"
#include "platform/platform.h"
#include "player/effects.h"
#include "player/items.h"
#include "player/player.h"
#include "record/game.h"
#include "shared/play_options.h"
#include "shared/random.h"
#include "shared/sound.h"

namespace {

constexpr double SHOT_RADIUS = 6.0;
constexpr double BOSS_RADIUS = 40.0;
constexpr double SHIP_CORE_RADIUS = 2.0;
constexpr double GRAZE_RADIUS_HEAVY = 9.0;
constexpr double GRAZE_RADIUS_DEADLY = 8.0;
constexpr int VIBRATION_MS = 800;

// Hit radius by Enemy.image.
constexpr double kEnemyRadius[] = {16.0, 30.0, 16.0};
constexpr int ENEMY_IMAGE_COUNT = sizeof kEnemyRadius / sizeof kEnemyRadius[0];

double enemy_radius(int image) {
  return image >= 0 && image < ENEMY_IMAGE_COUNT ? kEnemyRadius[image] : kEnemyRadius[0];
}

double bullet_range(const Bullet& b) {
  return b.kind >= 0 && b.kind < BULLET_KIND_COUNT ? g.bullet_kind[b.kind].range : 0.0;
}

bool within(double px, double py, double x2, double y2, double r) {
  const double dx = px - x2, dy = py - y2;
  return dx * dx + dy * dy < r * r;
}

int shot_hits_enemy(int i, int j) {
  const PlayerShot& s = g.player_shot[i];
  const Enemy& e = g.enemy[j];
  if (s.cnt == 0) return 0;
  return hit_test(s.x, s.y, e.x, e.y, SHOT_RADIUS, enemy_radius(e.image), s.speed, s.angle);
}

int shot_hits_boss(int i) {
  const PlayerShot& s = g.player_shot[i];
  if (s.cnt == 0) return 0;
  return hit_test(s.x, s.y, g.boss_x, g.boss_y, SHOT_RADIUS, BOSS_RADIUS, s.speed, s.angle);
}

int bullet_grazes(const Bullet& b) {
  const Player& p = g.player;
  if (p.state != SHIP_NORMAL || p.invincible != 0 || b.cnt <= 0) return 0;
  if (b.color != COLOR_HEAVY && b.color != COLOR_DEADLY) return 0;
  const double r2 = b.color == COLOR_HEAVY ? GRAZE_RADIUS_HEAVY : GRAZE_RADIUS_DEADLY;
  return hit_test(b.x, b.y, p.x, p.y, bullet_range(b), r2, b.speed, b.angle);
}

// True when neither the graze test nor the hit test can reach the bullet this frame (see
// hit_test's own shortcut) and no extra ship is due, so meeting the ship would change nothing.
static_assert(GRAZE_RADIUS_HEAVY >= GRAZE_RADIUS_DEADLY && GRAZE_RADIUS_HEAVY >= SHIP_CORE_RADIUS,
              "the reach below must cover every test bullet_meets_ship makes");
bool out_of_reach(const Bullet& b) {
  const Player& p = g.player;
  if (p.extend_done == 0 && p.graze >= graze_goal()) return false;
  const double reach = bullet_range(b) + GRAZE_RADIUS_HEAVY + std::max(b.speed, 0.0) + 1;
  const double dx = b.x - p.x, dy = b.y - p.y;
  return dx * dx + dy * dy > reach * reach;
}

void bullet_meets_ship(Bullet& b) {
  if (out_of_reach(b)) return;
  Player& p = g.player;
  if (p.extend_done == 0) {
    if (bullet_grazes(b) && b.grazed == 0) {
      p.graze += b.color == COLOR_HEAVY ? 1 : 2;
      b.grazed = 1;
      request_se(SE_GRAZE);
    }
    if (p.graze >= graze_goal()) {
      p.graze = graze_goal();
      p.lives += 1;
      request_se(SE_EXTEND);
      p.extend_done = 1;
    }
  }
  if (b.cnt > 0 &&
      hit_test(b.x, b.y, p.x, p.y, bullet_range(b), SHIP_CORE_RADIUS, b.speed, b.angle)) {
    free_bullet(b);
    player_damage(b.color);
  }
}

void open_hit_window() {
  g.player.state = SHIP_HIT_WINDOW;
  g.player.cnt = 0;
  request_se(SE_PLAYER_HIT);
}

// Classes 0..2 take `loss` HP while more than that is left; otherwise the window opens.
void graded_hit(int loss, int sound) {
  Player& p = g.player;
  if (p.hp > loss)
    p.hp -= loss;
  else
    open_hit_window();
  request_se(sound);
}

}  // namespace

int hit_test(double x1, double y1, double x2, double y2, double r1, double r2, double speed,
             double angle) {
  const double r = r1 + r2;
  // Every point tested lies within `speed` of (x1, y1): farther off than that, with a pixel to
  // spare for rounding, nothing can touch, and the path need not be walked.
  const double dx = x1 - x2, dy = y1 - y2, reach = r + std::max(speed, 0.0) + 1;
  if (dx * dx + dy * dy > reach * reach) return 0;
  // Radii that add up to nothing would walk the path forever; no object in the game has them.
  if (r > 0 && r < speed) {
    // Moved farther than the two radii: walk the path from last frame's position in steps of r.
    double px = x1 + std::cos(angle + PI) * speed;
    double py = y1 + std::sin(angle + PI) * speed;
    const double n = speed / r;
    const double sx = std::cos(angle) * r, sy = std::sin(angle) * r;
    int steps = 0;
    for (;;) {
      if (within(px, py, x2, y2, r)) return 1;
      px += sx;
      py += sy;
      steps += 1;
      if (!(steps < n)) break;
    }
  }
  return within(x1, y1, x2, y2, r) ? 1 : 0;
}

void shots_collide() {
  for (int i = 0; i < PLAYER_SHOT_MAX; ++i) {
    PlayerShot& s = g.player_shot[i];
    if (s.flag <= 0) continue;
    for (int j = 0; j < ENEMY_MAX; ++j) {
      if (g.enemy[j].flag <= 0 || !shot_hits_enemy(i, j)) continue;
      g.enemy[j].hp -= s.power;
      s.flag = 0;
      enemy_damaged(j);
      break;
    }
    if (s.flag <= 0) continue;
    if (g.boss_active == 1 && g.boss_state == BOSS_ATTACKING && shot_hits_boss(i)) {
      g.boss_hp -= s.power;
      s.flag = 0;
    }
  }
}

void bullets_collide() {
  for (int n = 0; n < BULLET_GROUP_MAX; ++n) {
    BulletGroup& group = g.bullet_group[n];
    if (group.flag <= 0) continue;
    for (Bullet& b : slots_in_reach(group.bullet, n))
      if (b.flag == 1) bullet_meets_ship(b);
  }
  if (g.boss_group.flag >= 1) {
    for (Bullet& b : slots_in_reach(g.boss_group.bullet, BOSS_BULLET_TABLE))
      if (b.flag == 1) bullet_meets_ship(b);
  }
}

void enemy_damaged(int j) {
  request_se(SE_HIT);
  Enemy& e = g.enemy[j];
  if (e.hp >= 0) return;
  e.flag = 0;
  request_se(SE_ENEMY_DEATH);
  enemy_burst_start(j);
  items_spawn(1, e.x, e.y, &e.item[0]);
  for (BulletGroup& group : g.bullet_group) {
    if (group.flag != GROUP_FREE && group.owner == j) {
      group.flag = GROUP_OWNER_GONE;
      break;
    }
  }
}

void player_damage(int damage_class) {
  if (god_mode) return;
  const Player& p = g.player;
  if (p.invincible != 0 || p.state != SHIP_NORMAL) return;
  if (damage_class == COLOR_RANDOM) damage_class = RandomInt(COLOR_DEADLY);
  switch (damage_class) {
    case COLOR_LIGHT:
      graded_hit(1, SE_SHIP_HIT_LIGHT);
      break;
    case COLOR_MEDIUM:
      graded_hit(3, SE_SHIP_HIT_MEDIUM);
      pf->StartPadVibration(PAD_1, 500, VIBRATION_MS);
      break;
    case COLOR_HEAVY:
      graded_hit(5, SE_SHIP_HIT_HEAVY);
      pf->StartPadVibration(PAD_1, 1000, VIBRATION_MS);
      break;
    case COLOR_DEADLY:
      open_hit_window();
      break;
    default:
      break;  // classes 5 and above do nothing
  }
}

int graze_goal() {
  return graze_goal_of(g.difficulty);
}
