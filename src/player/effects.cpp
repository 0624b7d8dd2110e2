/*
 * Keeps the short-lived pictures of sparks and the bomb in one table, g.effect, where flag 0 marks
 * a free slot. Bursts sit in tables of their own and are only sources: bursts_update has them
 * place sparks through new_effect, while effects_update ages the pictures by kind and frees them.
 * With the table full, a new picture is dropped and the rest goes on. The HP gauge's slide is
 * separate and follows g.stage_frame.
 */
#include "player/effects.h"

#include "platform/platform.h"
#include "record/game.h"
#include "shared/assets.h"
#include "shared/random.h"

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

// A burst places a spark every other update up to its last spark, and ends after its last
// update. Its n-th spark update shows picture cnt / frames_per_cell of its picture set.
struct BurstKind {
  int spark_kind;
  int last_spark;
  int last;
  int frames_per_cell;
};
constexpr BurstKind ENEMY_BURST = {EFFECT_ENEMY_SPARK, 14, ENEMY_BURST_LAST, 2};
constexpr BurstKind BOSS_BURST = {EFFECT_BOSS_SPARK, 58, BOSS_BURST_LAST, 3};

constexpr int HP_GAUGE_START_Y = 474;
constexpr int HP_GAUGE_REST_Y = 327;
constexpr int HP_GAUGE_STEP = 3;
constexpr int HP_GAUGE_LAST_FRAME = 110;

void place_spark(int kind, int image, double x, double y) {
  Effect* e = new_effect(kind, image, EFFECT_BLEND_ADD, x, y);
  if (e == nullptr) return;
  // Drawn only once a slot is found, so a full table uses up no random number.
  e->angle = rand_pm(PI);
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

void burst_table_update(Burst (&table)[BURST_MAX], const BurstKind& kind, const int* pictures) {
  for (Burst& b : table) {
    if (b.flag == 0) continue;
    // An enemy burst places 8 sparks, at counts 0 to 14, with pictures 0 to 7; a boss burst places
    // 30, and its last, at 58, takes picture 58 / 3 = 19.
    if (b.cnt % 2 == 0 && b.cnt <= kind.last_spark)
      place_spark(kind.spark_kind, pictures[b.cnt / kind.frames_per_cell], b.x, b.y);
    if (b.cnt > kind.last) b.flag = 0;
    b.cnt += 1;
  }
}

void spark_grows_and_fades(Effect& e, int last) {
  e.cnt += 1;
  e.scale += SPARK_GROWTH;
  // An enemy spark is down to 255 - 10 * 25 = 5 at its 20th update; the 21st takes alpha below 0
  // but frees the slot as well.
  if (e.cnt > SPARK_FADE_AFTER) e.alpha -= SPARK_FADE_STEP;
  if (e.cnt > last) e.flag = 0;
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
  // Wipes what the slot's former effect left, such as its angle and scale, which callers set only
  // afterwards.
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

void bursts_update() {
  burst_table_update(g.enemy_burst, ENEMY_BURST, assets.img_hit_effect);
  burst_table_update(g.boss_burst, BOSS_BURST, assets.img_hit_effect_big);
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
        // Tested before the count goes up, so the fade starts at the 7th update; six steps leave
        // 255 - 252 = 3 at the 12th, which frees the slot.
        if (e.cnt >= HIT_SPARK_FADE_FROM) e.alpha -= HIT_SPARK_FADE_STEP;
        e.cnt += 1;
        e.scale += HIT_SPARK_GROWTH;
        // The sparks belong to the hit window and go with it.
        if (e.cnt >= HIT_SPARK_FRAMES || g.player.state != SHIP_HIT_WINDOW) e.flag = 0;
        break;
      default:
        pf->DebugPrint("effect設定エラー\n");
        break;
    }
  }
}

void player_hit_sparks() {
  const Player& p = g.player;
  if (p.state != SHIP_HIT_WINDOW || p.cnt % 2 != 0) return;
  Effect* e = new_effect(EFFECT_HIT_SPARK, 0, EFFECT_BLEND_ADD, p.x, p.y);
  if (e == nullptr) return;
  // The angle is drawn before the cell.
  e->angle = rand_pm(PI);
  e->scale = 0;
  e->image = assets.img_hit_effect[RandomInt(HIT_EFFECT_CELLS - 1)];
}

void hp_gauge_slide() {
  if (g.stage_frame == 1) {
    g.hp_gauge_y = HP_GAUGE_START_Y;
  } else if (g.stage_frame >= 2 && g.stage_frame <= HP_GAUGE_LAST_FRAME &&
             g.hp_gauge_y > HP_GAUGE_REST_Y) {
    // From 474 to 327 takes 49 steps of 3, so with one call a frame the gauge is at rest from
    // frame 50.
    g.hp_gauge_y -= HP_GAUGE_STEP;
  }
}
