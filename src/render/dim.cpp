/*
 * Blends a black rectangle over an area at the given level, then switches blending off so that
 * later drawing does not inherit it.
 */
#include "render/dim.h"

#include "platform/platform.h"
#include "render/field.h"
#include "shared/assets.h"

void dim_area(int x1, int y1, int x2, int y2, int level) {
  pf->SetBlendMode(BLEND_ALPHA, level);
  pf->DrawRect(x1, y1, x2, y2, assets.color_black, 1);
  pf->SetBlendMode(BLEND_NONE, 0);
}

void dim_screen(int level) {
  dim_area(0, 0, SCREEN_W, SCREEN_H, level);
}

void dim_field(int level) {
  dim_area(FIELD_X, FIELD_Y, FIELD_X + FIELD_W, FIELD_Y + FIELD_H, level);
}
