// Options > Display: the window's scale, fullscreen, sharp pixels, the frame-rate counter and the
// choices that make a busy field easier to read. Each change shows at once; leaving the page
// saves them in settings.toml.
#include <algorithm>
#include <cstdio>

#include "frontend/frontend.h"
#include "frontend/side_screens.h"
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

// The settings as they show: the window's own when there is one, else the preferences.
DisplaySettings shown_settings() {
  DisplaySettings d = pf->GetDisplaySettings();
  // A platform without a window has nothing to report: the preferences stand.
  if (d.window_w == 0) d = preferences.display;
  return d;
}

void fill_row(int item, ListRow& row) {
  static const char* const names[DISPLAY_ITEMS] = {
      N_("Window scale"),    N_("Fullscreen"),          N_("Sharp pixels"),
      N_("Frame rate"),      N_("Hitbox always shown"), N_("Background dim"),
      N_("Reduce flashing"), N_("Outlined bullets"),    N_("Back")};
  snprintf(row.cell[0], LIST_CELL_BYTES, "%s", tr(names[item]));
  const DisplaySettings d = shown_settings();
  const Readability& readable = preferences.readability;
  char* value = row.cell[1];
  switch (item) {
    case DISPLAY_SCALE:
      if (d.window_w > 0)
        snprintf(value, LIST_CELL_BYTES, tr("%dx  (%d x %d)"), scale_of(d), d.window_w, d.window_h);
      else
        snprintf(value, LIST_CELL_BYTES, "%s", tr("as large as fits"));
      break;
    case DISPLAY_BACKGROUND_DIM:
      snprintf(value, LIST_CELL_BYTES, tr("%d %%"), readable.background_dim);
      break;
    case DISPLAY_BACK:
      break;
    default: {
      // The rows that are on or off.
      const bool on[DISPLAY_ITEMS] = {false,
                                      d.fullscreen,
                                      d.sharp_pixels,
                                      preferences.show_frame_rate,
                                      readable.always_show_hitbox,
                                      false,
                                      readable.reduce_flashing,
                                      readable.outline_bullets,
                                      false};
      snprintf(value, LIST_CELL_BYTES, "%s", on_off(on[item]));
      break;
    }
  }
}

// Back to Options, on the Display row.
void leave() {
  save_preferences();
  g.menu_cursor = OPTIONS_DISPLAY;
  g.func_state = SCENE_OPTIONS;
}

}  // namespace

void display_step() {
  const MenuList list = text_page_list(DISPLAY_ITEMS, fill_row);
  int top = 0;
  const ListInput in = list_step(list, side.display_cursor, top);
  if (in.back || (in.confirm && side.display_cursor == DISPLAY_BACK)) {
    leave();
    return;
  }
  DisplaySettings d = shown_settings();
  // The window's size and the on/off choices move once a press; the dim repeats while held.
  const bool left = in.change < 0 && in.change_pressed, right = in.change > 0 && in.change_pressed;
  const bool toggle = left || right || in.confirm;
  Readability& readable = preferences.readability;

  switch (side.display_cursor) {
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
      if (in.change != 0) {
        const int step = in.change * BACKGROUND_DIM_STEP;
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
      break;
  }
  draw_text_page_frame(tr("Display"), tr("Up/Down: choose    Left/Right: change    X/Esc: back"));
  list_draw(list, side.display_cursor, top);
}
