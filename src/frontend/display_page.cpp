// Options > Display: the window's scale, fullscreen, sharp pixels, the frame-rate counter and the
// choices that make a busy field easier to read. Each change shows at once; leaving the page
// saves them in settings.toml.
#include <algorithm>
#include <cstdio>

#include "frontend/frontend.h"
#include "frontend/menu_cursor.h"
#include "frontend/text_rows.h"
#include "platform/picture_rect.h"
#include "platform/platform.h"
#include "platform/text_catalogue.h"
#include "record/game.h"
#include "record/scenes.h"
#include "shared/preferences.h"
#include "shared/sound.h"

namespace {

enum DisplayItem {
  DISPLAY_SCALE,
  DISPLAY_FULLSCREEN,
  DISPLAY_SHARP,
  DISPLAY_FRAME_RATE,
  DISPLAY_HITBOX,
  DISPLAY_BACKGROUND_DIM,
  DISPLAY_REDUCE_FLASHING,
  DISPLAY_OUTLINE_BULLETS,
  DISPLAY_BACK,
  DISPLAY_ITEMS
};

constexpr int ROWS_TOP = 56;
constexpr int ROW_SPACING = 38;
constexpr int BACK_ROW = DISPLAY_BACK + 1;  // the back item stands apart, below the settings

// The window's whole-multiple scale: the largest its size holds (at least 1).
int scale_of(const DisplaySettings& d) {
  return largest_picture_scale(d.window_w, d.window_h);
}

void apply(const DisplaySettings& d) {
  preferences.display = d;
  pf->SetDisplaySettings(d);
  request_se(SE_SELECT);
}

// A readability choice that is on or off: any change turns it over.
void flip(bool& setting) {
  setting = !setting;
  request_se(SE_SELECT);
}

const char* on_off(bool setting) {
  return setting ? tr("On") : tr("Off");
}

void leave() {
  save_preferences();
  g.menu_cursor = 0;
  g.func_state = SCENE_OPTIONS;
}

}  // namespace

void display_step() {
  menu_cursor_step(g.menu_cursor, DISPLAY_ITEMS);
  DisplaySettings d = pf->GetDisplaySettings();
  // A platform without a window has nothing to report: the preferences stand.
  if (d.window_w == 0) d = preferences.display;
  const bool left = left_pressed(), right = right_pressed();
  const bool toggle = left || right || confirm_pressed();
  Readability& readable = preferences.readability;

  switch (g.menu_cursor) {
    case DISPLAY_SCALE:
      if (left || right) {
        const int exact =
            d.window_w == scale_of(d) * SCREEN_W && d.window_h == scale_of(d) * SCREEN_H;
        int scale = scale_of(d);
        if (right) scale = std::min(pf->LargestWindowScale(), scale + 1);
        if (left && exact) scale = std::max(1, scale - 1);
        d.window_w = scale * SCREEN_W;
        d.window_h = scale * SCREEN_H;
        apply(d);
      }
      break;
    case DISPLAY_FULLSCREEN:
      if (toggle) {
        d.fullscreen = !d.fullscreen;
        apply(d);
      }
      break;
    case DISPLAY_SHARP:
      if (toggle) {
        d.sharp_pixels = !d.sharp_pixels;
        apply(d);
      }
      break;
    case DISPLAY_FRAME_RATE:
      if (toggle) flip(preferences.show_frame_rate);
      break;
    case DISPLAY_HITBOX:
      if (toggle) flip(readable.always_show_hitbox);
      break;
    case DISPLAY_BACKGROUND_DIM:
      if (left || right) {
        const int step = right ? BACKGROUND_DIM_STEP : -BACKGROUND_DIM_STEP;
        const int dim = std::clamp(readable.background_dim + step, 0, BACKGROUND_DIM_MAX);
        if (dim != readable.background_dim) {
          readable.background_dim = dim;
          request_se(SE_SELECT);
        }
      }
      break;
    case DISPLAY_REDUCE_FLASHING:
      if (toggle) flip(readable.reduce_flashing);
      break;
    case DISPLAY_OUTLINE_BULLETS:
      if (toggle) flip(readable.outline_bullets);
      break;
    default:
      if (confirm_pressed()) {
        request_se(SE_CONFIRM);
        leave();
        return;
      }
      break;
  }
  if (cancel_pressed()) {
    request_se(SE_CONFIRM);
    leave();
    return;
  }

  char size[48];
  if (d.window_w > 0)
    snprintf(size, sizeof size, tr("%dx  (%d x %d)"), scale_of(d), d.window_w, d.window_h);
  else
    snprintf(size, sizeof size, "%s", tr("as large as fits"));
  draw_text_page_frame(tr("Display"), tr("Up/Down: choose    Left/Right: change    X: back"));
  draw_text_row(DISPLAY_SCALE, ROWS_TOP, ROW_SPACING, g.menu_cursor == DISPLAY_SCALE,
                tr("Window scale"), size);
  draw_text_row(DISPLAY_FULLSCREEN, ROWS_TOP, ROW_SPACING, g.menu_cursor == DISPLAY_FULLSCREEN,
                tr("Fullscreen"), on_off(d.fullscreen));
  draw_text_row(DISPLAY_SHARP, ROWS_TOP, ROW_SPACING, g.menu_cursor == DISPLAY_SHARP,
                tr("Sharp pixels"), on_off(d.sharp_pixels));
  draw_text_row(DISPLAY_FRAME_RATE, ROWS_TOP, ROW_SPACING, g.menu_cursor == DISPLAY_FRAME_RATE,
                tr("Frame rate"), on_off(preferences.show_frame_rate));
  draw_text_row(DISPLAY_HITBOX, ROWS_TOP, ROW_SPACING, g.menu_cursor == DISPLAY_HITBOX,
                tr("Hitbox always shown"), on_off(readable.always_show_hitbox));
  char dim[16];
  snprintf(dim, sizeof dim, tr("%d %%"), readable.background_dim);
  draw_text_row(DISPLAY_BACKGROUND_DIM, ROWS_TOP, ROW_SPACING,
                g.menu_cursor == DISPLAY_BACKGROUND_DIM, tr("Background dim"), dim);
  draw_text_row(DISPLAY_REDUCE_FLASHING, ROWS_TOP, ROW_SPACING,
                g.menu_cursor == DISPLAY_REDUCE_FLASHING, tr("Reduce flashing"),
                on_off(readable.reduce_flashing));
  draw_text_row(DISPLAY_OUTLINE_BULLETS, ROWS_TOP, ROW_SPACING,
                g.menu_cursor == DISPLAY_OUTLINE_BULLETS, tr("Outlined bullets"),
                on_off(readable.outline_bullets));
  draw_text_row(BACK_ROW, ROWS_TOP, ROW_SPACING, g.menu_cursor == DISPLAY_BACK, tr("Back"),
                nullptr);
}
