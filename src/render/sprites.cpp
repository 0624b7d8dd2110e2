#include "render/sprites.h"

#include <utility>

#include "enemy/bullet_extents.h"
#include "platform/platform.h"
#include "player/effects.h"
#include "player/player_controls.h"
#include "record/game.h"
#include "render/field.h"
#include "render/readability.h"
#include "shared/assets.h"
#include "shared/input.h"
#include "shared/settings.h"

namespace {

// Full length of the boss's HP gauge in one-pixel copies of its image (377 at full HP).
constexpr double BOSS_GAUGE_LENGTH = 376.32;
constexpr int BOSS_GAUGE_X = 35;
constexpr int BOSS_GAUGE_Y = 18;
// The ship's slow-mode marks make one full turn in this many frames.
constexpr int HIT_MARK_TURN_FRAMES = 120;
// An outlined bullet's dark rim: its own silhouette drawn this much larger beneath it.
constexpr double BULLET_RIM_SCALE = 1.3;
constexpr double BULLET_SCALE = 1.0;

// Every sprite is drawn centred, with transparency and never mirrored.
void sprite(double screen_x, double screen_y, double scale, double angle, int image) {
  pf->DrawImageRotatedF(static_cast<float>(screen_x), static_cast<float>(screen_y), scale, angle,
                        image, 1, 0);
}

bool spell_phase() {
  return g.boss_spell_flag[g.boss_phase] == 1;
}

// One group's live bullets; the boss's bullets pass the shake, the enemies' pass 0.
void draw_bullet_slots(BulletSlots<const Bullet> slots, int dx, int dy, double scale) {
  for (const Bullet& b : slots) {
    if (b.flag == 0) continue;
    sprite(b.x + FIELD_X + dx, b.y + FIELD_Y + dy, scale, b.angle + SPRITE_TURN,
           assets.img_bullet[b.kind][b.color]);
  }
}

void draw_every_bullet(double scale) {
  for (int n = 0; n < BULLET_GROUP_MAX; ++n) {
    const BulletGroup& group = g.bullet_group[n];
    if (group.flag <= 0) continue;
    draw_bullet_slots(slots_in_reach(group.bullet, n), 0, 0, scale);
  }
  if (g.boss_group.flag > 0) {
    draw_bullet_slots(slots_in_reach(std::as_const(g.boss_group.bullet), BOSS_BULLET_TABLE),
                      shake_shown_x(), shake_shown_y(), scale);
  }
}

}  // namespace

void graph_boss() {
  if (g.boss_active == 0) return;
  sprite(g.boss_draw_x + FIELD_X + shake_shown_x(), g.boss_draw_y + FIELD_Y + shake_shown_y(), 1.0,
         0.0, assets.img_boss);
  if (g.boss_hp_max == 0) {
    pf->DebugPrint("graph_boss内0割り\n");
    return;
  }
  const double w = g.boss_hp * BOSS_GAUGE_LENGTH / g.boss_hp_max;
  const int image = spell_phase() ? assets.img_boss_hp_card : assets.img_boss_hp;
  for (int i = 0; i < w; ++i) {
    pf->DrawImage(BOSS_GAUGE_X + i + shake_shown_x(), BOSS_GAUGE_Y + shake_shown_y(), image, 0);
  }
}

void draw_enemies() {
  for (const Enemy& e : g.enemy) {
    if (e.flag != 1) continue;
    // Drawn where the enemy will be after its next step, so it leads its own position.
    sprite(e.x + FIELD_X + e.vx, e.y + FIELD_Y + e.vy, 1.0, 0.0,
           assets.img_enemy[e.image][e.dir_shown]);
  }
}

void draw_player_shots() {
  for (const PlayerShot& s : g.player_shot) {
    if (s.flag <= 0) continue;
    sprite(s.x + FIELD_X, s.y + FIELD_Y, 1.0, s.angle + SPRITE_TURN, assets.img_shot);
  }
}

void draw_ship() {
  const Player& p = g.player;
  const double x = p.x + FIELD_X + shake_shown_x();
  const double y = p.y + FIELD_Y + shake_shown_y();
  // While invincible the ship blinks: shown on even counts only.
  if (p.invincible % 2 == 0) sprite(x, y, 1.0, 0.0, assets.img_ship[p.image]);
  if (hit_marks_shown()) {
    const int k = g.global_frame % HIT_MARK_TURN_FRAMES;
    sprite(x, y, 1.0, k * PI2 / HIT_MARK_TURN_FRAMES, assets.img_hit_mark);
    sprite(x, y, 1.0, k * -PI2 / HIT_MARK_TURN_FRAMES, assets.img_hit_mark);
  }
}

void draw_bullets() {
  pf->SetFilterMode(FILTER_BILINEAR);
  if (bullets_outlined()) {
    // Every rim first, black, so no rim covers a neighbouring bullet; then the brightness the
    // frame draws bullets at comes back.
    pf->SetDrawBrightness(0, 0, 0);
    draw_every_bullet(BULLET_RIM_SCALE);
    pf->SetDrawBrightness(g.bright_level, g.bright_level, g.bright_level);
  }
  draw_every_bullet(BULLET_SCALE);
  pf->SetFilterMode(FILTER_NEAREST);
}

void draw_effects(int layer) {
  for (const Effect& e : g.effect) {
    if (e.flag <= 0 || e.kind != layer) continue;
    // Anything but additive or alpha draws unblended.
    const bool blended = e.blend == EFFECT_BLEND_ADD || e.blend == EFFECT_BLEND_ALPHA;
    const int alpha = effect_alpha_shown(e);
    if (e.blend == EFFECT_BLEND_ADD) pf->SetBlendMode(BLEND_ADD, alpha);
    if (e.blend == EFFECT_BLEND_ALPHA) pf->SetBlendMode(BLEND_ALPHA, alpha);
    sprite(e.x + FIELD_X + shake_shown_x(), e.y + FIELD_Y + shake_shown_y(), e.scale, e.angle,
           e.image);
    if (blended) pf->SetBlendMode(BLEND_NONE, 0);
  }
}

void draw_items() {
  for (const Item& it : g.item) {
    if (it.flag != 1) continue;
    sprite(it.x + FIELD_X + shake_shown_x(), it.y + FIELD_Y + shake_shown_y(), it.scale, 0.0,
           assets.img_item[it.kind]);
  }
}
