// Choosing a practice (difficulty, then where it starts, then the shot power) and the small
// result shown when the practised part is over, with Retry and Back. Building and beginning the
// part is the loop's (shell/practice_run): these screens only ask for it.
#include <algorithm>
#include <cstdio>

#include "files/records.h"
#include "frontend/frontend.h"
#include "frontend/menu_cursor.h"
#include "frontend/menu_list.h"
#include "frontend/side_screens.h"
#include "frontend/text_fit.h"
#include "platform/platform.h"
#include "platform/text_catalogue.h"
#include "record/game.h"
#include "record/player_state.h"
#include "record/scenes.h"
#include "render/dim.h"
#include "shared/assets.h"
#include "shared/sound.h"

// While true, practice_part_open returns true for every part, before it looks at the difficulty or
// the records.
bool practice_all_open = false;

namespace {

// Confirm goes down this order and back goes up it, one step at a time; back from the first leaves
// for the title.
enum PracticeStep { STEP_DIFFICULTY, STEP_PART, STEP_POWER };
enum ResultItem { RESULT_RETRY, RESULT_BACK, RESULT_ITEMS };

constexpr int POWER_STEP = 10;
constexpr int TEXT_X = 60;
// Words end this far before the screen's edge.
constexpr int EDGE_GAP = 8;
constexpr int TEXT_W = SCREEN_W - EDGE_GAP - TEXT_X;
constexpr int PART_TOP = 110;
constexpr int PART_STEP = 34;
constexpr int POWER_Y = 200;
constexpr int RESULT_TOP = 260, RESULT_STEP = 40;
constexpr int DIM_LEVEL = 140;

}  // namespace

// Writes the name into the caller's buffer and returns that same pointer, so the result lives only
// as long as the buffer.
const char* practice_part_name(int part, char* out, size_t size) {
  static const char* const names[PART_PHASE_FIRST] = {N_("The stage from its beginning"),
                                                      N_("The boss's first appearance")};
  if (part >= 0 && part < PART_PHASE_FIRST) {
    // The table is filled once, so the translation is looked up here on each call instead of being
    // stored in it.
    snprintf(out, size, "%s", tr(names[part]));
  } else {
    snprintf(out, size, tr("Boss phase %d"), practice_part_phase(part) + 1);
  }
  return out;
}

const char* practice_result_words(int result) {
  switch (result) {
    case RESULT_CAPTURED:
      return tr("captured");
    case RESULT_BEATEN:
      return tr("beaten, with a bomb");
    case RESULT_TIMED_OUT:
      return tr("timed out");
    case RESULT_LOST:
      return tr("lost");
    case RESULT_REACHED:
      return tr("reached the boss");
    // An unknown result gives empty words, so the result screen shows its label with nothing after
    // it.
    default:
      return "";
  }
}

namespace {

// A list of words in one column from TEXT_X, the bar from the screen's left edge.
MenuList words_list(int top, int row_h, int count, ListFill fill) {
  MenuList list{};
  list.top = top;
  list.row_h = row_h;
  // Every row is shown at once, so list_step always brings top back to 0. That is why the callers
  // can use a fresh local top each frame.
  list.shown = count;
  list.columns = 1;
  list.column[0] = {TEXT_X, SCREEN_W - EDGE_GAP};
  list.ends = ListEnds::Wrap;
  list.count = count;
  list.fill = fill;
  return list;
}

// Reads the difficulty from side.practice, so that must be set before the part list is stepped or
// drawn. The grey flag is also what makes list_step refuse confirm on a closed part.
void fill_part(int part, ListRow& row) {
  char name[PART_NAME_SIZE];
  const bool open = practice_part_open(side.practice.difficulty, part);
  row.grey = !open;
  snprintf(row.cell[0], LIST_CELL_BYTES, open ? "%s" : tr("%s  (not reached yet)"),
           practice_part_name(part, name, sizeof name));
}

// The row index is ignored because the list has a single row. The text comes from
// side.practice.power, so a change has to be stored before list_draw to show on the same frame.
void fill_power(int, ListRow& row) {
  // In levels, as the HUD shows it.
  snprintf(row.cell[0], LIST_CELL_BYTES, tr("Shot power   <  %d.%02d  >   (0.00 to %d.%02d)"),
           side.practice.power / POWER_PER_LEVEL, side.practice.power % POWER_PER_LEVEL,
           POWER_MAX / POWER_PER_LEVEL, POWER_MAX % POWER_PER_LEVEL);
}

void fill_result(int item, ListRow& row) {
  snprintf(row.cell[0], LIST_CELL_BYTES, "%s", item == RESULT_RETRY ? tr("Retry") : tr("Back"));
}

void difficulty_choice() {
  int top = 0;
  const ListInput in = list_step(difficulty_list(), side.practice_cursor, top);
  draw_difficulty_menu(side.practice_cursor);
  if (in.confirm) {
    // The cursor row is used directly as the difficulty index, so the rows must stay in difficulty
    // order.
    side.practice.difficulty = side.practice_cursor;
    side.practice_step = STEP_PART;
  } else if (in.back) {
    back_to_title();
  }
}

void part_choice() {
  const MenuList list = words_list(PART_TOP, PART_STEP, PRACTICE_PARTS, fill_part);
  int top = 0;
  const ListInput in = list_step(list, side.practice_part_cursor, top);
  const int d = side.practice.difficulty;
  char heading[LIST_CELL_BYTES];
  snprintf(heading, sizeof heading, tr("Practice - %s"), difficulty_name(d));
  draw_fitted_text(TEXT_X, 60, TEXT_W, heading, assets.color_white);
  list_draw(list, side.practice_part_cursor, top);
  if (in.confirm) {
    side.practice.part = side.practice_part_cursor;
    side.practice_step = STEP_POWER;
  } else if (in.back) {
    side.practice_step = STEP_DIFFICULTY;
  }
}

void power_choice() {
  // With one row, up and down wrap back to row 0 without a sound, and only left and right, read as
  // in.change, do anything.
  const MenuList list = words_list(POWER_Y, PART_STEP, 1, fill_power);
  int cursor = 0, top = 0;
  const ListInput in = list_step(list, cursor, top);
  const int power = side.practice.power;
  // Clamped, unlike adjust_value, so a partial step still lands on the limit: 5 lowered by 10
  // becomes 0. A held direction repeats here.
  side.practice.power = std::clamp(power + in.change * POWER_STEP, 0, POWER_MAX);
  // Compared after the clamp, so pushing against either limit stays silent.
  if (side.practice.power != power) request_se(SE_SELECT);
  pf->DrawImage(10, 16, title_extra_image(0), 1);
  char name[PART_NAME_SIZE];
  draw_fitted_text(TEXT_X, 70, TEXT_W, practice_part_name(side.practice.part, name, sizeof name),
                   assets.color_white);
  list_draw(list, cursor, top);
  draw_wrapped_text(TEXT_X, 260, TEXT_W, PART_STEP, 2,
                    tr("Full bombs and health; losing a ship ends the part."), assets.color_white);
  if (in.confirm) {
    pf->StopSound(assets.bgm_title);
    g.title_music_started = 0;
    // Only raises a request. The step stays at the power choice, and the difficulty, part and
    // power in side.practice describe what to begin.
    side.practice_start_requested = true;
  } else if (in.back) {
    side.practice_step = STEP_PART;
  }
}

}  // namespace

// Tells whether a part may be chosen. The stage's beginning is open from the start; the others
// need a clear at this difficulty or an attempt at their phase. The part must be one of the
// PRACTICE_PARTS rows, as it becomes an index.
bool practice_part_open(int difficulty, int part) {
  if (part == PART_STAGE || practice_all_open) return true;
  // Has to come before the records are indexed by difficulty.
  if (difficulty < 0 || difficulty >= DIFFICULTY_COUNT) return false;
  if (player_records.play[difficulty].clears > 0) return true;
  // The first appearance shares phase 0's record with the part PART_PHASE_FIRST, so those two open
  // together.
  const int phase = part == PART_FIRST_APPEARANCE ? 0 : part - PART_PHASE_FIRST;
  // An attempt is enough; the phase need not have been beaten.
  return player_records.phase[RECORDS_REAL][difficulty][phase].attempts > 0;
}

// Prepares a screen before its first step. Practice restarts at the difficulty choice, whatever
// step it was left on.
void enter_side_screen(int scene) {
  if (scene == SCENE_REPLAYS) open_replay_list();
  // The cursors and the shot power chosen last stay for the program's run.
  if (scene == SCENE_PRACTICE) side.practice_step = STEP_DIFFICULTY;
}

void practice_menu_step() {
  switch (side.practice_step) {
    case STEP_DIFFICULTY:
      difficulty_choice();
      break;
    case STEP_PART:
      part_choice();
      break;
    default:
      power_choice();
      break;
  }
}

void draw_practice_mark() {
  pf->DrawText(PLAY_MARK_X, PLAY_MARK_Y, tr("PRACTICE"), assets.color_white);
}

void practice_result_step() {
  // The captured picture goes down first, so the dimming and then the words land on top of it.
  pf->DrawImage(0, 0, assets.img_capture, 0);
  dim_field(DIM_LEVEL);

  const MenuList list = words_list(RESULT_TOP, RESULT_STEP, RESULT_ITEMS, fill_result);
  int top = 0;
  const ListInput in = list_step(list, side.result_cursor, top);
  char name[PART_NAME_SIZE];
  draw_fitted_text(TEXT_X, 150, TEXT_W, practice_part_name(side.practice.part, name, sizeof name),
                   assets.color_white);
  char result[LIST_CELL_BYTES];
  snprintf(result, sizeof result, tr("Result: %s"), practice_result_words(side.practice_result));
  draw_fitted_text(TEXT_X, 180, TEXT_W, result, assets.color_white);
  list_draw(list, side.result_cursor, top);
  // list_step never reports confirm together with back, so back leaves even when the cursor is on
  // Retry.
  if (in.confirm || in.back)
    practice_result_choose(in.confirm && side.result_cursor == RESULT_RETRY);
}

// Sets both request fields on every call, so nothing from an earlier choice lingers. A retry keeps
// the difficulty, part and power as they are; otherwise the practice menu is asked for, opened at
// the part list with the same difficulty.
void practice_result_choose(bool retry) {
  side.practice_start_requested = retry;
  side.practice_leave_to = 0;
  if (retry) return;
  side.practice_step = STEP_PART;
  side.practice_leave_to = SCENE_PRACTICE;
}
