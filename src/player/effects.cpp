#include "player/effects.h"

#include "platform/platform.h"
#include "player/bomb.h"
#include "player/items.h"
#include "player/player.h"
#include "shell/assets.h"
#include "shell/game.h"
#include "shell/random.h"

namespace {

constexpr int ALPHA_FULL = 255;

constexpr int SPARK_FADE_AFTER = 10;  // enemy and boss sparks fade from their 11th update
constexpr int SPARK_FADE_STEP = 25;
constexpr double SPARK_GROWTH = 0.08;
constexpr int ENEMY_SPARK_LAST = 20;
constexpr int BOSS_SPARK_LAST = 60;
constexpr double BOMB_GROWTH = 0.17;
constexpr int BOMB_PICTURE_FRAMES = 30;
constexpr int HIT_SPARK_FADE_FROM = 6;
constexpr int HIT_SPARK_FADE_STEP = 42;
constexpr double HIT_SPARK_GROWTH = 0.12;
constexpr int HIT_SPARK_FRAMES = 12;

constexpr int ENEMY_BURST_LAST_SPARK = 14;
constexpr int ENEMY_BURST_LAST = 16;
constexpr int BOSS_BURST_LAST_SPARK = 58;
constexpr int BOSS_BURST_LAST = 60;

constexpr int HP_GAUGE_START_Y = 474;
constexpr int HP_GAUGE_REST_Y = 327;
constexpr int HP_GAUGE_STEP = 3;
constexpr int HP_GAUGE_LAST_FRAME = 110;

double random_angle() {
  return RandomInt(10000) * PI2 / 10000 - PI;
}

void place_spark(int kind, int image, double x, double y) {
  Effect* e = new_effect(kind, image, EFFECT_BLEND_ADD, x, y);
  if (e == nullptr) return;
  e->angle = random_angle();
  e->scale = 0;
}

void burst_start(Burst (&table)[BURST_MAX], double x, double y) {
  for (Burst& b : table) {
    if (b.flag != 0) continue;
    b.flag = 1;
    b.cnt = 0;
    b.x = x;
    b.y = y;
    return;
  }
}

void enemy_bursts_update() {
  for (Burst& b : g.enemy_burst) {
    if (b.flag == 0) continue;
    if (b.cnt % 2 == 0 && b.cnt <= ENEMY_BURST_LAST_SPARK)
      place_spark(EFFECT_ENEMY_SPARK, assets.img_hit_effect[b.cnt / 2], b.x, b.y);
    if (b.cnt > ENEMY_BURST_LAST) b.flag = 0;
    b.cnt += 1;
  }
}

void boss_bursts_update() {
  for (Burst& b : g.boss_burst) {
    if (b.flag == 0) continue;
    if (b.cnt % 2 == 0 && b.cnt <= BOSS_BURST_LAST_SPARK)
      place_spark(EFFECT_BOSS_SPARK, assets.img_hit_effect_big[b.cnt / 3], b.x, b.y);
    if (b.cnt > BOSS_BURST_LAST) b.flag = 0;
    b.cnt += 1;
  }
}

void spark_grows_and_fades(Effect& e, int last) {
  e.cnt += 1;
  e.scale += SPARK_GROWTH;
  if (e.cnt > SPARK_FADE_AFTER) e.alpha -= SPARK_FADE_STEP;
  if (e.cnt > last) e.flag = 0;
}

void effects_update() {
  for (Effect& e : g.effect) {
    if (e.flag == 0) continue;
    switch (e.kind) {
      case EFFECT_ENEMY_SPARK:
        spark_grows_and_fades(e, ENEMY_SPARK_LAST);
        break;
      case EFFECT_BOSS_SPARK:
        spark_grows_and_fades(e, BOSS_SPARK_LAST);
        break;
      case EFFECT_BOMB:
        e.cnt += 1;
        e.scale += BOMB_GROWTH;
        if (e.cnt >= BOMB_PICTURE_FRAMES) e.flag = 0;
        break;
      case EFFECT_HIT_SPARK:
        if (e.cnt >= HIT_SPARK_FADE_FROM) e.alpha -= HIT_SPARK_FADE_STEP;
        e.cnt += 1;
        e.scale += HIT_SPARK_GROWTH;
        // The sparks belong to the hit window and go with it.
        if (e.cnt >= HIT_SPARK_FRAMES || g.player.state != 1) e.flag = 0;
        break;
      default:
        pf->DebugPrint("effect設定エラー\n");
        break;
    }
  }
}

void player_hit_sparks() {
  const Player& p = g.player;
  if (p.state != 1 || p.cnt % 2 != 0) return;
  Effect* e = new_effect(EFFECT_HIT_SPARK, 0, EFFECT_BLEND_ADD, p.x, p.y);
  if (e == nullptr) return;
  // The angle is drawn before the cell.
  e->angle = random_angle();
  e->scale = 0;
  e->image = assets.img_hit_effect[RandomInt(HIT_EFFECT_CELLS - 1)];
}

void hp_gauge_slide() {
  if (g.stage_frame == 1) {
    g.hp_gauge_y = HP_GAUGE_START_Y;
  } else if (g.stage_frame >= 2 && g.stage_frame <= HP_GAUGE_LAST_FRAME &&
             g.hp_gauge_y > HP_GAUGE_REST_Y) {
    g.hp_gauge_y -= HP_GAUGE_STEP;
  }
}

}  // namespace

int free_effect_index() {
  for (int i = 0; i < EFFECT_MAX; ++i)
    if (g.effect[i].flag == 0) return i;
  return -1;
}

Effect* new_effect(int kind, int image, int blend, double x, double y) {
  const int i = free_effect_index();
  if (i == -1) return nullptr;
  Effect& e = g.effect[i];
  e = Effect{};
  e.flag = 1;
  e.cnt = 0;
  e.kind = kind;
  e.image = image;
  e.blend = blend;
  e.alpha = ALPHA_FULL;
  e.x = x;
  e.y = y;
  return &e;
}

void enemy_burst_start(int enemy_index) {
  burst_start(g.enemy_burst, g.enemy[enemy_index].x, g.enemy[enemy_index].y);
}

void boss_burst_start() {
  burst_start(g.boss_burst, g.boss_x, g.boss_y);
}

void effects_step() {
  shake_update();
  enemy_bursts_update();
  boss_bursts_update();
  effects_update();
  bomb_update();
  player_hit_sparks();
}

void field_late_update() {
  items_move();
  hp_gauge_slide();
}
