/*
 * Draws the study's overlay on a watched replay: a timeline under the field, and a panel with the
 * controls held, the time and the speed. controls_held turns one recorded input frame into the
 * flags that the panel shows, and draw_study_overlay draws the three parts from a StudyView
 * without changing it. Positions on the timeline go through bar_x, so the fills, the marks and the
 * current place share one scale.
 */
#include "frontend/study_overlay.h"

#include <cstdio>

#include "frontend/text_fit.h"
#include "platform/platform.h"
#include "platform/text_catalogue.h"
#include "render/field.h"
#include "shared/assets.h"
#include "shared/pacing.h"
#include "shared/settings.h"

namespace {

// The timeline fills the strip under the field, from clear of the frame-rate counter at the
// screen's left edge to the field's right edge.
constexpr int BAR_X1 = FIELD_X + 48, BAR_X2 = FIELD_X + FIELD_W;
constexpr int BAR_Y1 = FIELD_Y + FIELD_H + 3, BAR_Y2 = SCREEN_H - 3;
constexpr int MARK_HALF_WIDTH = 1;
// In the HUD box's free corner, right of the ship icons and above their caption: the arrows held
// with the time beside them, the buttons held under them, then the study's speed. The marks and
// the logo above keep their places in every language.
constexpr int PANEL_X = 532, PANEL_W = 98, PANEL_Y = 322;
// The cross is three cells and two gaps wide, 3 * 12 + 2 * 2 = 40 pixels. That puts the time at x
// = 578 with 52 pixels of width, and the first button at y = 368.
constexpr int CELL = 12, CELL_GAP = 2, CROSS = 3 * CELL + 2 * CELL_GAP;
constexpr int TIME_X = PANEL_X + CROSS + 6, TIME_W = PANEL_X + PANEL_W - TIME_X, TIME_LINE = 18;
constexpr int BUTTONS_Y = PANEL_Y + CROSS + 6, BUTTON_H = 18, BUTTON_GAP = 1;
constexpr int SPEED_Y = BUTTONS_Y + 3 * (BUTTON_H + BUTTON_GAP) + 3;

// The range test comes first because shifting a 32-bit value by a negative count or by 32 and more
// is undefined; a control bound outside the range counts as not held.
bool pad_held(const InputFrame& in, int bit) {
  return bit >= 0 && bit < 32 && ((in.pad1 >> bit) & 1u) != 0;
}

unsigned rgb(int r, int g, int b) {
  return pf->GetColorValue(r, g, b);
}

unsigned mark_color(StudyMarkKind kind) {
  switch (kind) {
    case StudyMarkKind::ShipLost:
      return rgb(255, 64, 64);
    case StudyMarkKind::Bomb:
      return rgb(96, 160, 255);
    case StudyMarkKind::PhaseBegun:
      return rgb(255, 208, 64);
  }
  // A kind without a case above is drawn white.
  return assets.color_white;
}

// Maps a frame to a pixel from BAR_X1 to BAR_X2 - 1. A frame past the end is held at the end, and
// a length of zero gives the left edge instead of a division by zero. The product is taken in 64
// bits, as a long recording's frame number times the span could overflow 32.
int bar_x(uint32_t at, uint32_t length) {
  if (length == 0) return BAR_X1;
  const uint64_t span = BAR_X2 - BAR_X1 - 1;
  return BAR_X1 + static_cast<int>(span * (at > length ? length : at) / length);
}

// Painted back to front: the whole bar, the part known, the part played, the marks, then the
// current place. Another order would hide the marks or the cursor under a fill.
void draw_timeline(const StudyView& v) {
  pf->DrawRect(BAR_X1, BAR_Y1, BAR_X2, BAR_Y2, rgb(40, 40, 48), 1);
  pf->DrawRect(BAR_X1, BAR_Y1, bar_x(v.known, v.length), BAR_Y2, rgb(80, 80, 96), 1);
  pf->DrawRect(BAR_X1, BAR_Y1, bar_x(v.at, v.length), BAR_Y2, rgb(140, 140, 160), 1);
  for (int k = 0; k < v.mark_count; ++k) {
    const int x = bar_x(v.marks[k].at, v.length);
    pf->DrawRect(x - MARK_HALF_WIDTH, BAR_Y1, x + MARK_HALF_WIDTH + 1, BAR_Y2,
                 mark_color(v.marks[k].kind), 1);
  }
  const int now = bar_x(v.at, v.length);
  // Reaches two pixels beyond the bar above and below, so it stands out even on top of a mark.
  pf->DrawRect(now - 1, BAR_Y1 - 2, now + 2, BAR_Y2 + 2, assets.color_white, 1);
}

void draw_cell(int x, int y, int w, int h, bool held) {
  pf->DrawRect(x, y, x + w, y + h, held ? assets.color_white : rgb(72, 72, 80), held ? 1 : 0);
}

void draw_controls_held(const ControlsHeld& h) {
  const int step = CELL + CELL_GAP;
  draw_cell(PANEL_X + step, PANEL_Y, CELL, CELL, h.up);
  draw_cell(PANEL_X, PANEL_Y + step, CELL, CELL, h.left);
  draw_cell(PANEL_X + 2 * step, PANEL_Y + step, CELL, CELL, h.right);
  draw_cell(PANEL_X + step, PANEL_Y + 2 * step, CELL, CELL, h.down);
  const bool held[] = {h.shot, h.bomb, h.slow};
  const char* const names[] = {N_("Shot"), N_("Bomb"), N_("Slow")};
  for (int k = 0; k < 3; ++k) {
    const int y = BUTTONS_Y + k * (BUTTON_H + BUTTON_GAP);
    draw_cell(PANEL_X, y, PANEL_W, BUTTON_H, held[k]);
    // A held button's cell is white, so its name turns black to stay readable.
    draw_fitted_text(PANEL_X + 3, y + 1, PANEL_W - 6, tr(names[k]),
                     held[k] ? assets.color_black : assets.color_white);
  }
}

void draw_speed(const StudyView& v) {
  char text[64] = {};
  if (v.paused) {
    snprintf(text, sizeof text, "%s", tr("PAUSED"));
  } else if (v.slow > 1) {
    snprintf(text, sizeof text, tr("1/%d speed"), v.slow);
  }
  // The buffer starts empty and stays so at normal speed, when no speed line is drawn. A pause
  // hides the slow speed.
  if (text[0] != 0) draw_fitted_text(PANEL_X, SPEED_Y, PANEL_W, text, assets.color_white);
  // Whole seconds, rounded down: 83 seconds are shown as 1:23.
  const unsigned seconds = v.at / FRAMES_PER_SECOND, total = v.length / FRAMES_PER_SECOND;
  snprintf(text, sizeof text, "%u:%02u", seconds / 60, seconds % 60);
  draw_fitted_text(TIME_X, PANEL_Y, TIME_W, text, assets.color_white);
  snprintf(text, sizeof text, "/ %u:%02u", total / 60, total % 60);
  draw_fitted_text(TIME_X, PANEL_Y + TIME_LINE, TIME_W, text, assets.color_white);
}

}  // namespace

ControlsHeld controls_held(const InputFrame& in) {
  const PadConfig& pad = config.pad;
  // The values fill ControlsHeld by position, so their order must match its fields. The keys are
  // fixed, while the pad's bits are read through the current config.
  return {in.key_down(KEY_UP) || pad_held(in, pad.up),
          in.key_down(KEY_DOWN) || pad_held(in, pad.down),
          in.key_down(KEY_LEFT) || pad_held(in, pad.left),
          in.key_down(KEY_RIGHT) || pad_held(in, pad.right),
          in.key_down(KEY_Z) || pad_held(in, pad.shot),
          in.key_down(KEY_X) || pad_held(in, pad.bomb),
          in.key_down(KEY_LSHIFT) || pad_held(in, pad.slow)};
}

void draw_study_overlay(const StudyView& view) {
  draw_timeline(view);
  draw_controls_held(view.held);
  draw_speed(view);
}

void draw_study_help(int x, int y, int width, int line, bool can_take_over) {
  draw_fitted_text(x, y, width, tr("Tab: study   Left/Right: 5 s back/on   Up/Down: speed"),
                   assets.color_white);
  draw_fitted_text(x, y + line, width, tr("P: pause   , .: one frame   PgUp/PgDn: marks"),
                   assets.color_white);
  // The third line is drawn only when taking over is possible, so the caller needs room for up to
  // three lines.
  if (can_take_over)
    draw_fitted_text(x, y + 2 * line, width, tr("Return: play from here, as a practice"),
                     assets.color_white);
}
