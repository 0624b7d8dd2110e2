// The records screen: what the player has achieved on each difficulty, and each boss phase's
// attempts, captures and timeouts, real play and practice on pages of their own.
#include <cstdint>
#include <cstdio>

#include "files/records.h"
#include "files/replay_list.h"
#include "frontend/frontend.h"
#include "frontend/menu_cursor.h"
#include "frontend/menu_list.h"
#include "frontend/side_screens.h"
#include "platform/platform.h"
#include "platform/text_catalogue.h"
#include "record/game.h"
#include "record/scenes.h"
#include "shared/assets.h"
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
// A table's rows start this far below its heading.
constexpr int HEADING_GAP = 4;
constexpr int HEADING_X = 10;
// Words end this far before the next column.
constexpr int COLUMN_GAP = 8;
// The widest count shown in full: six digits. Three of them with their slashes fill 192 of a
// phase column's 220 pixels.
constexpr uint32_t EXACT_MAX = 999999;

enum PlayRow { ROW_PLAYS, ROW_CLEARS, ROW_NO_MISS, ROW_NO_BOMB, ROW_GRAZE, ROW_TIME, PLAY_ROWS };

// A table: the label column, then a column for each difficulty.
MenuList table(int top, int rows, const int (&column_x)[DIFFICULTY_COUNT], ListFill fill) {
  MenuList list{};
  list.top = top;
  list.row_h = ROW_H;
  list.shown = list.count = rows;
  list.columns = 1 + DIFFICULTY_COUNT;
  list.column[0] = {LABEL_X, column_x[0] - COLUMN_GAP};
  for (int d = 0; d < DIFFICULTY_COUNT; ++d)
    list.column[1 + d] = {column_x[d], d + 1 < DIFFICULTY_COUNT ? column_x[d + 1] - COLUMN_GAP
                                                                : SCREEN_W - COLUMN_GAP};
  list.ends = ListEnds::Stop;
  list.fill = fill;
  return list;
}

// A table's heading, `title` over its labels and the difficulties' names over their columns,
// with its rows under it.
void draw_table(const char* title, int y, const MenuList& rows) {
  static char heading[LIST_CELL_BYTES];
  snprintf(heading, sizeof heading, "%s", title);
  MenuList head = rows;
  head.top = y;
  head.shown = head.count = 1;
  head.fill = [](int, ListRow& row) {
    snprintf(row.cell[0], LIST_CELL_BYTES, "%s", heading);
    for (int d = 0; d < DIFFICULTY_COUNT; ++d)
      snprintf(row.cell[1 + d], LIST_CELL_BYTES, "%s", difficulty_name(d));
  };
  list_draw(head, -1, 0);
  list_draw(rows, -1, 0);
}

void fill_play_row(int index, ListRow& row) {
  struct Row {
    const char* label;
    uint32_t PlayRecords::*field;
  };
  static const Row rows[PLAY_ROWS] = {
      {N_("Plays"), &PlayRecords::plays},
      {N_("Stage clears"), &PlayRecords::clears},
      {N_("Clears without losing a ship"), &PlayRecords::clears_without_miss},
      {N_("Clears without a bomb"), &PlayRecords::clears_without_bomb},
      {N_("Most graze in a play"), &PlayRecords::best_graze},
      {N_("Time played"), &PlayRecords::frames_played},
  };
  snprintf(row.cell[0], LIST_CELL_BYTES, "%s", tr(rows[index].label));
  for (int d = 0; d < DIFFICULTY_COUNT; ++d) {
    const uint32_t n = player_records.play[d].*rows[index].field;
    if (index == ROW_TIME)
      snprintf(row.cell[1 + d], LIST_CELL_BYTES, "%s", replay_length_text(n).c_str());
    else
      snprintf(row.cell[1 + d], LIST_CELL_BYTES, "%u", n);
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

// The boss phases' rows of the page shown: a line that says what the counts are, then a row a
// phase.
void fill_phase_row(int index, ListRow& row) {
  if (index == 0) {
    snprintf(row.cell[0], LIST_CELL_BYTES, "%s", tr("each: tries / captured / timed out"));
    return;
  }
  const int phase = index - 1;
  const int kind = side.records_page == PAGE_PLAY ? RECORDS_REAL : RECORDS_PRACTICE;
  snprintf(row.cell[0], LIST_CELL_BYTES, tr("Boss phase %d"), phase + 1);
  for (int d = 0; d < DIFFICULTY_COUNT; ++d) {
    const PhaseRecords& r = player_records.phase[kind][d][phase];
    snprintf(row.cell[1 + d], LIST_CELL_BYTES, "%s / %s / %s", Count(r.attempts).text,
             Count(r.captures).text, Count(r.timeouts).text);
  }
}

}  // namespace

void records_step() {
  side.records_page += cursor_move(right_pressed(), left_pressed());
  wrap_cursor(side.records_page, 0, RECORDS_PAGES - 1);

  pf->DrawImage(HEADING_X, HEADING_Y, title_extra_image(2), 1);
  int y = 80;
  const int phase_rows = 1 + BOSS_PHASE_COUNT;
  if (side.records_page == PAGE_PLAY) {
    draw_table(tr("Play"), y,
               table(y + ROW_H + HEADING_GAP, PLAY_ROWS, PLAY_COLUMN_X, fill_play_row));
    y += 8 * ROW_H;
    draw_table(tr("Boss phases"), y,
               table(y + ROW_H + HEADING_GAP, phase_rows, PHASE_COLUMN_X, fill_phase_row));
  } else {
    draw_table(tr("Practice"), y,
               table(y + ROW_H + HEADING_GAP, phase_rows, PHASE_COLUMN_X, fill_phase_row));
  }
  pf->DrawTextFormat(40, 456, assets.color_white, tr("←→: page %d / %d    X/Esc: back"),
                     side.records_page + 1, RECORDS_PAGES);

  // Nothing here is chosen: confirm leaves as back does.
  if (back_pressed() || confirm_pressed()) {
    request_se(SE_CONFIRM);
    back_to_title();
  }
}
