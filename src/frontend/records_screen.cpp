// The records screen: what the player has achieved on each difficulty, and each boss phase's
// attempts, captures and timeouts, real play and practice on pages of their own.
#include <cstdint>
#include <cstdio>

#include "files/records.h"
#include "frontend/frontend.h"
#include "frontend/menu_cursor.h"
#include "frontend/side_screens.h"
#include "platform/platform.h"
#include "platform/text_catalogue.h"
#include "record/game.h"
#include "record/scenes.h"
#include "shared/assets.h"
#include "shared/pacing.h"
#include "shared/sound.h"

namespace {

enum RecordsPage { PAGE_PLAY, PAGE_PRACTICE, RECORDS_PAGES };

constexpr int HEADING_Y = 16;
constexpr int LABEL_X = 40;
// The play rows' labels are long; the boss phases' are short and their three counts wide, so
// those columns begin further left.
constexpr int PLAY_COLUMN_X[DIFFICULTY_COUNT] = {330, 480};
constexpr int PHASE_COLUMN_X[DIFFICULTY_COUNT] = {200, 420};
constexpr int ROW_H = 20;
constexpr int HEADING_X = 10;
// The widest count shown in full: six digits. Three of them with their slashes fill 192 of a
// phase column's 220 pixels.
constexpr uint32_t EXACT_MAX = 999999;

void draw_heading(const char* title, int y, const int (&column_x)[DIFFICULTY_COUNT]) {
  pf->DrawText(LABEL_X, y, title, assets.color_white);
  pf->DrawText(column_x[0], y, tr("Normal"), assets.color_white);
  pf->DrawText(column_x[1], y, tr("Hard"), assets.color_white);
}

void draw_play_rows(int y) {
  struct Row {
    const char* label;
    uint32_t PlayRecords::*field;
  };
  const Row rows[] = {
      {N_("Plays"), &PlayRecords::plays},
      {N_("Stage clears"), &PlayRecords::clears},
      {N_("Clears without losing a ship"), &PlayRecords::clears_without_miss},
      {N_("Clears without a bomb"), &PlayRecords::clears_without_bomb},
      {N_("Most graze in a play"), &PlayRecords::best_graze},
  };
  for (const Row& row : rows) {
    pf->DrawText(LABEL_X, y, tr(row.label), assets.color_white);
    for (int d = 0; d < DIFFICULTY_COUNT; ++d)
      pf->DrawTextFormat(PLAY_COLUMN_X[d], y, assets.color_white, "%u",
                         player_records.play[d].*row.field);
    y += ROW_H;
  }
  pf->DrawText(LABEL_X, y, tr("Time played"), assets.color_white);
  for (int d = 0; d < DIFFICULTY_COUNT; ++d) {
    const uint32_t seconds = player_records.play[d].frames_played / FRAMES_PER_SECOND;
    pf->DrawTextFormat(PLAY_COLUMN_X[d], y, assets.color_white, "%u:%02u:%02u", seconds / 3600,
                       seconds / 60 % 60, seconds % 60);
  }
}

// A count in at most six characters: in full up to EXACT_MAX, then in thousands ("99999k") or
// millions (4294967295 is "4294M").
struct Count {
  char text[8];
  explicit Count(uint32_t n) {
    if (n <= EXACT_MAX)
      snprintf(text, sizeof text, "%u", n);
    else if (n < 100000000u)
      snprintf(text, sizeof text, "%uk", n / 1000u);
    else
      snprintf(text, sizeof text, "%uM", n / 1000000u);
  }
};

void draw_phase_rows(int kind, int y) {
  pf->DrawText(LABEL_X, y, tr("each: tries / captured / timed out"), assets.color_white);
  y += ROW_H;
  for (int phase = 0; phase < BOSS_PHASE_COUNT; ++phase) {
    pf->DrawTextFormat(LABEL_X, y, assets.color_white, tr("Boss phase %d"), phase + 1);
    for (int d = 0; d < DIFFICULTY_COUNT; ++d) {
      const PhaseRecords& r = player_records.phase[kind][d][phase];
      pf->DrawTextFormat(PHASE_COLUMN_X[d], y, assets.color_white, "%s / %s / %s",
                         Count(r.attempts).text, Count(r.captures).text, Count(r.timeouts).text);
    }
    y += ROW_H;
  }
}

}  // namespace

void records_step() {
  side.records_page += cursor_move(right_pressed(), left_pressed());
  wrap_cursor(side.records_page, 0, RECORDS_PAGES - 1);

  pf->DrawImage(HEADING_X, HEADING_Y, title_extra_image(2), 1);
  int y = 80;
  if (side.records_page == PAGE_PLAY) {
    draw_heading(tr("Play"), y, PLAY_COLUMN_X);
    draw_play_rows(y + ROW_H + 4);
    y += 8 * ROW_H;
    draw_heading(tr("Boss phases"), y, PHASE_COLUMN_X);
    draw_phase_rows(RECORDS_REAL, y + ROW_H + 4);
  } else {
    draw_heading(tr("Practice"), y, PHASE_COLUMN_X);
    draw_phase_rows(RECORDS_PRACTICE, y + ROW_H + 4);
  }
  pf->DrawTextFormat(40, 456, assets.color_white, tr("←→: page %d / %d    X: back"),
                     side.records_page + 1, RECORDS_PAGES);

  if (cancel_pressed() || confirm_pressed()) {
    request_se(SE_CONFIRM);
    g.title_cnt = 0;
    g.menu_cursor = 0;
    g.func_state = SCENE_TITLE;
  }
}
