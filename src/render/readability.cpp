#include "render/readability.h"

#include "player/effects.h"
#include "player/player_controls.h"
#include "record/game.h"
#include "render/dim.h"
#include "shared/preferences.h"

namespace {

// Softened, the shake moves the field a quarter as far (at most 2 pixels either way).
constexpr int SHAKE_SOFTENING = 4;
// Softened, the bomb's flash is a third as opaque.
constexpr int BOMB_FLASH_SOFTENING = 3;
constexpr int FULL_PERCENT = 100;
constexpr int OPAQUE = 255;

const Readability& chosen() {
  return preferences.readability;
}

}  // namespace

int shake_shown_x() {
  return chosen().reduce_flashing ? g.shake_dx / SHAKE_SOFTENING : g.shake_dx;
}

int shake_shown_y() {
  return chosen().reduce_flashing ? g.shake_dy / SHAKE_SOFTENING : g.shake_dy;
}

int effect_alpha_shown(const Effect& e) {
  if (chosen().reduce_flashing && e.kind == EFFECT_BOMB) return e.alpha / BOMB_FLASH_SOFTENING;
  return e.alpha;
}

bool hit_marks_shown() {
  return chosen().always_show_hitbox || study_shows_hit_marks || slow_input();
}

void dim_field_background() {
  if (chosen().background_dim > 0) dim_field(chosen().background_dim * OPAQUE / FULL_PERCENT);
}

bool bullets_outlined() {
  return chosen().outline_bullets;
}
