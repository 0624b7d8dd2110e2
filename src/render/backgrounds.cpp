/*
 * Draws the field's backdrop, scrolling or still. Drawing is clipped to the field first, so a
 * shaken or scrolled picture cannot spill over its edges, and the whole screen is opened again
 * afterwards.
 */
#include "render/backgrounds.h"

#include "platform/platform.h"
#include "record/game.h"
#include "render/field.h"
#include "render/readability.h"
#include "shared/assets.h"

namespace {

// Height of the stage picture: two copies stacked this far apart tile the field while scrolling.
constexpr int STAGE_BACK_PERIOD = 576;

void clip_to_field() {
  pf->SetDrawArea(FIELD_X, FIELD_Y, FIELD_X + FIELD_W, FIELD_Y + FIELD_H);
}

void clip_to_screen() {
  pf->SetDrawArea(0, 0, SCREEN_W, SCREEN_H);
}

}  // namespace

void draw_stage_background() {
  clip_to_field();
  // Without shake, s = 0 puts the copies at y -560 and 16, s = 575 at 15 and 591, so the wrap
  // shows no jump.
  const int s = g.global_frame % STAGE_BACK_PERIOD;
  const int x = FIELD_X + shake_shown_x();
  pf->DrawImage(x, s - (STAGE_BACK_PERIOD - FIELD_Y) + shake_shown_y(), assets.img_back, 0);
  pf->DrawImage(x, s + FIELD_Y + shake_shown_y(), assets.img_back, 0);
  clip_to_screen();
}

void draw_spell_background() {
  clip_to_field();
  pf->DrawImageF(static_cast<float>(FIELD_X + shake_shown_x()),
                 static_cast<float>(FIELD_Y + shake_shown_y()), assets.img_back_fixed, 1);
  clip_to_screen();
}
