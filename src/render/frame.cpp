#include "platform/platform.h"
#include "platform/text_catalogue.h"
#include "player/effects.h"
#include "record/game.h"
#include "render/backgrounds.h"
#include "render/hud.h"
#include "render/hud_layout.h"
#include "render/readability.h"
#include "render/render.h"
#include "render/sprites.h"
#include "render/track_titles.h"
#include "shared/assets.h"
#include "shared/pacing.h"
#include "shared/preferences.h"

namespace {

constexpr uint8_t FULL_BRIGHTNESS = 255;

// During the hit window the field behind the ship darkens; at full brightness nothing is set at
// all, so an ordinary frame makes no brightness calls.
void dim() {
  const int b = g.bright_level;
  if (b != FULL_BRIGHTNESS) pf->SetDrawBrightness(b, b, b);
}

void undim() {
  if (g.bright_level != FULL_BRIGHTNESS) {
    pf->SetDrawBrightness(FULL_BRIGHTNESS, FULL_BRIGHTNESS, FULL_BRIGHTNESS);
  }
}

bool spell_background_shown() {
  return g.boss_active == 1 && g.boss_spell_flag[g.boss_phase] == 1;
}

// The board pieces around the field, drawn opaque over anything that reached past its edges.
void draw_board() {
  pf->DrawImage(0, 0, assets.img_board[0], 0);
  pf->DrawImage(0, 16, assets.img_board[1], 0);
  pf->DrawImage(0, 464, assets.img_board[2], 0);
  pf->DrawImage(BOARD_X, 0, assets.img_board[3], 0);
}

void draw_frame_rate() {
  // The player may hide it (Options > Display); it is only ever drawn, so play is the same.
  if (pacing.average_frame_ms == 0 || !preferences.show_frame_rate) return;
  pf->DrawTextFormat(0, 465, assets.color_white, tr("FPS:%.1f"), 1000 / pacing.average_frame_ms);
}

}  // namespace

void draw_play_frame() {
  if (!pf->DrawsAnything()) return;  // nothing would be seen
  dim();
  if (spell_background_shown()) {
    draw_spell_background();
  } else {
    draw_stage_background();
  }
  dim_field_background();
  draw_effects(EFFECT_ENEMY_SPARK);
  undim();
  draw_effects(EFFECT_HIT_SPARK);
  dim();
  graph_boss();
  draw_enemies();
  draw_player_shots();
  undim();
  draw_ship();
  dim();
  draw_bullets();
  undim();
  draw_effects(EFFECT_BOMB);
  draw_effects(EFFECT_BOSS_SPARK);
  draw_items();
  draw_stage_track_title();
  draw_boss_track_title();
  draw_board();
  draw_hud_text();
  draw_hud_gauges();
  draw_frame_rate();
}
