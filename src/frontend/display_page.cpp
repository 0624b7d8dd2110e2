// Options > Display: the window's scale, fullscreen, sharp pixels and the frame-rate counter.
// Each change shows at once; leaving the page saves them in settings.toml.
#include <algorithm>
#include <cstdio>

#include "frontend/frontend.h"
#include "frontend/menu_cursor.h"
#include "frontend/text_rows.h"
#include "platform/picture_rect.h"
#include "platform/platform.h"
#include "platform/text_catalogue.h"
#include "shell/game.h"
#include "shell/preferences.h"
#include "shell/scenes.h"
#include "shell/sound.h"

namespace {

enum DisplayItem {
  DISPLAY_SCALE,
  DISPLAY_FULLSCREEN,
  DISPLAY_SHARP,
  DISPLAY_FRAME_RATE,
  DISPLAY_BACK,
  DISPLAY_ITEMS
};

constexpr int ROWS_TOP = 120;
constexpr int ROW_SPACING = 52;
constexpr int BACK_ROW = 5;  // the back item stands apart, below the settings

// The window's whole-multiple scale: the largest its size holds (at least 1).
int scale_of(const DisplaySettings& d) {
  return largest_picture_scale(d.window_w, d.window_h);
}

void apply(const DisplaySettings& d) {
  preferences.display = d;
  pf->SetDisplaySettings(d);
  request_se(SE_SELECT);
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
      if (toggle) {
        preferences.show_frame_rate = !preferences.show_frame_rate;
        request_se(SE_SELECT);
      }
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
                tr("Fullscreen"), d.fullscreen ? tr("On") : tr("Off"));
  draw_text_row(DISPLAY_SHARP, ROWS_TOP, ROW_SPACING, g.menu_cursor == DISPLAY_SHARP,
                tr("Sharp pixels"), d.sharp_pixels ? tr("On") : tr("Off"));
  draw_text_row(DISPLAY_FRAME_RATE, ROWS_TOP, ROW_SPACING, g.menu_cursor == DISPLAY_FRAME_RATE,
                tr("Frame rate"), preferences.show_frame_rate ? tr("On") : tr("Off"));
  draw_text_row(BACK_ROW, ROWS_TOP, ROW_SPACING, g.menu_cursor == DISPLAY_BACK, tr("Back"),
                nullptr);
}
