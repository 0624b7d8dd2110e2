/*
 * Draws the page shown after a play from a PlayLog it only reads, and moves the cursor over its
 * choices. draw_results lays the log's lines over the darkened picture and then lists the choices;
 * results_choice_step hands the same list to list_step, so what is drawn and what is chosen agree.
 * Both get that list from choices_list, which leaves a copy of the view in `shown` for the row
 * filler.
 */
#include "frontend/results_screen.h"

#include <cstdio>
#include <cstring>

#include "files/replay_list.h"
#include "frontend/frontend.h"
#include "frontend/menu_list.h"
#include "frontend/text_fit.h"
#include "frontend/text_rows.h"
#include "platform/platform.h"
#include "platform/text_catalogue.h"
#include "record/boss_state.h"
#include "render/dim.h"
#include "shared/assets.h"
#include "shared/pacing.h"

namespace {

constexpr int DIM_LEVEL = 225;
// The log's lines: a label and its figure, in two columns across the whole screen.
constexpr int LABEL_X = 100, VALUE_X = 330, RIGHT_EDGE = 620;
constexpr int LOG_TOP = 70, LOG_LINE = 24;
// Six lines come before the hits, so these start at 70 + 6 * 24 = 214 and three of them end at
// 286, just above CHOICES_TOP.
constexpr int HIT_LINES = 3;
constexpr int CHOICES_TOP = 300, CHOICE_SPACING = 44;
constexpr size_t LINE_BYTES = 96;

// The choices' list reads what it shows from here (a list's fill takes only the row's index).
ResultsView shown{};

void fill_choice(int item, ListRow& row) {
  static const char* const names[RESULTS_ITEMS] = {N_("Watch this play"), N_("Retry"), N_("Title")};
  const char* name = item == RESULTS_LEAVE && shown.leave_back ? tr("Back") : tr(names[item]);
  snprintf(row.cell[0], LIST_CELL_BYTES, "%s", name);
  if (item == RESULTS_WATCH && !shown.can_watch) {
    row.grey = true;
    snprintf(row.cell[1], LIST_CELL_BYTES, "%s", tr("(not recorded)"));
  }
}

MenuList choices_list(const ResultsView& view) {
  // Set before the list is used, since fill_choice reads it only when a row is filled: a list kept
  // past a call with another view would show that other view's rows.
  shown = view;
  MenuList list{};
  list.bar_x = 60;
  list.top = CHOICES_TOP + BAR_TEXT_DROP;
  list.row_h = CHOICE_SPACING;
  list.shown = list.count = RESULTS_ITEMS;
  list.columns = 2;
  list.column[0] = {LABEL_X, VALUE_X - 10};
  list.column[1] = {VALUE_X, RIGHT_EDGE};
  list.ends = ListEnds::Wrap;
  list.fill = fill_choice;
  return list;
}

void draw_line(int y, const char* label, const char* value) {
  draw_fitted_text(LABEL_X, y, VALUE_X - LABEL_X - 10, label, assets.color_white);
  draw_fitted_text(VALUE_X, y, RIGHT_EDGE - VALUE_X, value, assets.color_white);
}

// The places of the kept hits one after another, and how many more there were.
void hits_text(const PlayLog& log, char* out, size_t size) {
  out[0] = '\0';
  if (log.ships_lost == 0) {
    snprintf(out, size, "%s", tr("none"));
    return;
  }
  // snprintf returns the length it wanted, not what fitted, so `used` can pass `size`. The loop
  // and the line after it test used < size first, or size - used would wrap round to a huge
  // unsigned number.
  size_t used = 0;
  for (int i = 0; i < log.hits_kept && used < size; ++i) {
    char place[LINE_BYTES];
    format_play_place(log.hits[i], place, sizeof place);
    used += static_cast<size_t>(snprintf(out + used, size - used, i == 0 ? "%s" : ", %s", place));
  }
  // With 35 ships lost and 32 places kept this adds ", and 3 more".
  if (used < size && log.ships_lost > log.hits_kept)
    snprintf(out + used, size - used, tr(", and %d more"), log.ships_lost - log.hits_kept);
}

void phases_text(uint32_t captured, char* out, size_t size) {
  out[0] = '\0';
  size_t used = 0;
  // Bit 0 is phase 1 to the player: captured = 5 has bits 0 and 2 set and gives "1, 3".
  for (int phase = 0; phase < BOSS_PHASE_COUNT && used < size; ++phase) {
    if ((captured >> phase & 1u) == 0) continue;
    used += static_cast<size_t>(
        snprintf(out + used, size - used, used == 0 ? "%d" : ", %d", phase + 1));
  }
  if (used == 0) snprintf(out, size, "%s", tr("none"));
}

}  // namespace

void format_play_place(const PlayPlace& place, char* out, size_t size) {
  if (place.boss_phase >= 0) {
    snprintf(out, size, tr("Boss phase %d"), place.boss_phase + 1);
    return;
  }
  snprintf(out, size, tr("Stage %s"),
           replay_length_text(static_cast<uint32_t>(place.stage_frame)).c_str());
}

void draw_results(const ResultsView& view) {
  const PlayLog& log = *view.log;
  pf->DrawImage(0, 0, assets.img_capture, 0);
  // Dimming comes after the picture and before the text, so only the picture is darkened.
  dim_screen(DIM_LEVEL);
  char heading[LINE_BYTES];
  snprintf(heading, sizeof heading, "%s - %s",
           log.practice ? tr("Practice results") : tr("Results"), difficulty_name(log.difficulty));
  draw_text_page_frame(heading, tr("Z: choose   X or Esc: go on"));

  // One buffer serves the lines in turn, so each value is drawn before the next overwrites it.
  char value[LINE_BYTES];
  int y = LOG_TOP;
  snprintf(value, sizeof value, "%s", replay_length_text(log.frames_played).c_str());
  draw_line(y, tr("Play time"), value);
  y += LOG_LINE;
  format_play_place(log.reached, value, sizeof value);
  draw_line(y, tr("Reached"), value);
  y += LOG_LINE;
  snprintf(value, sizeof value, "%d", log.ships_lost);
  draw_line(y, tr("Ships lost"), value);
  y += LOG_LINE;
  snprintf(value, sizeof value, "%d", log.bombs_used);
  draw_line(y, tr("Bombs used"), value);
  y += LOG_LINE;
  snprintf(value, sizeof value, "%d", log.graze);
  draw_line(y, tr("Graze"), value);
  y += LOG_LINE;
  phases_text(log.phases_captured, value, sizeof value);
  draw_line(y, tr("Boss phases captured"), value);
  y += LOG_LINE;
  char hits[PLAY_LOG_HITS * 24];
  hits_text(log, hits, sizeof hits);
  draw_fitted_text(LABEL_X, y, VALUE_X - LABEL_X - 10, tr("Ships lost at"), assets.color_white);
  draw_wrapped_text(VALUE_X, y, RIGHT_EDGE - VALUE_X, LOG_LINE, HIT_LINES, hits,
                    assets.color_white);

  list_draw(choices_list(view), view.cursor, 0);
}

ListInput results_choice_step(const ResultsView& view, int& cursor) {
  // The list shows all its rows at once, so there is no scroll position to keep between calls.
  int top = 0;
  return list_step(choices_list(view), cursor, top);
}
