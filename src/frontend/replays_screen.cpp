// The replay list: newest first, a row each (date and time, difficulty, how the play ended,
// length), a replay this version cannot play greyed with the reason, a damaged file listed as
// damaged. Confirm watches (the loop does it), the slow button asks to delete, cancel goes back.
#include <algorithm>
#include <cstdio>

#include "files/replay_folder.h"
#include "frontend/frontend.h"
#include "frontend/menu_cursor.h"
#include "frontend/menu_list.h"
#include "frontend/side_screens.h"
#include "frontend/text_fit.h"
#include "platform/key_layout.h"
#include "platform/key_names.h"
#include "platform/platform.h"
#include "platform/printable_text.h"
#include "platform/text_catalogue.h"
#include "record/game.h"
#include "record/scenes.h"
#include "render/dim.h"
#include "shared/assets.h"
#include "shared/preferences.h"
#include "shared/settings.h"
#include "shared/sound.h"

std::string replays_folder = REPLAYS_FOLDER_NAME;

namespace {

// The rows end above the two lines of the reason under them.
constexpr int ROWS_SHOWN = 12;
constexpr int LIST_TOP = 80;
constexpr int ROW_H = 26;
constexpr int LIST_X = 30;
constexpr int DIFFICULTY_X = 200;
constexpr int ENDING_X = 280;
constexpr int LENGTH_X = 566;
// Words end this far before the next column.
constexpr int COLUMN_GAP = 8;
constexpr int DIM_LEVEL = 160;
constexpr int QUESTION_TOP = 160, QUESTION_BOTTOM = 310;
constexpr int ANSWER_X = 60, ANSWER_TOP = 240, ANSWER_STEP = 40;
constexpr int REASON_Y = 404, REASON_LINES = 2, REASON_LINE_H = 24, HINT_Y = 456;

enum DeleteItem { DELETE_YES, DELETE_NO };

bool slow_pressed() {
  return (config.pad.slow >= 0 && config.pad.slow < PAD_BITS && g.pad_hold[config.pad.slow] == 1) ||
         g.key_hold[KEY_LSHIFT] == 1;
}

// How a practice that did not end with its part ended.
const char* practice_cut_short(ReplayEnd end) {
  switch (end) {
    case ReplayEnd::Retry:
      return tr("retried");
    case ReplayEnd::Title:
      return tr("left");
    case ReplayEnd::WindowClosed:
      return tr("Window closed");
    case ReplayEnd::Full:
      return tr("Recording full");
    case ReplayEnd::RunEnd:
      return tr("cut off");
    default:
      return tr("over");  // a practice recorded before its result was kept
  }
}

// How a play of the whole game ended, where it ended aside.
const char* whole_game_end(ReplayEnd end) {
  switch (end) {
    case ReplayEnd::GameOver:
      return tr("Game over");  // an older replay that did not keep where
    case ReplayEnd::StageClear:
      return tr("Stage clear");
    case ReplayEnd::Title:
      return tr("Back to the title");
    case ReplayEnd::Retry:
      return tr("Retried");
    case ReplayEnd::WindowClosed:
      return tr("Window closed");
    case ReplayEnd::Full:
      return tr("Recording full");
    default:
      return tr("A scripted run's end");
  }
}

// A practice's words: the part's name, then how it ended; one taken over from a replay says so.
void practice_ending_text(const ReplayEntry& e, const char* part_name, char* out, size_t size) {
  const char* how = e.end == ReplayEnd::PracticeEnd && e.practice_result != RESULT_NONE
                        ? practice_result_words(e.practice_result)
                        : practice_cut_short(e.end);
  snprintf(out, size, e.practice.taken_over ? tr("From a replay, %s: %s") : tr("Practice, %s: %s"),
           part_name, how);
}

// How the play ended, in `width` pixels: a practice's part name gives way first, so that how
// it ended stays whole.
void fitted_ending_text(const ReplayEntry& e, int width, char* out, size_t size) {
  replay_ending_text(e, out, size);
  if (e.practice.part == NOT_PRACTICE || pf->TextWidth(out) <= width) return;
  char name[PART_NAME_SIZE], fitted[PART_NAME_SIZE];
  practice_part_name(e.practice.part, name, sizeof name);
  practice_ending_text(e, "", out, size);
  shorten_to_fit(name, width - pf->TextWidth(out), fitted, sizeof fitted);
  practice_ending_text(e, fitted, out, size);
}

enum ReplayColumn { COLUMN_WHEN, COLUMN_DIFFICULTY, COLUMN_ENDING, COLUMN_LENGTH };

// A row that cannot be watched is greyed and says why from the difficulty's column to the edge.
void fill_row(int index, ListRow& row) {
  const ReplayEntry& e = side.replays[static_cast<size_t>(index)];
  char(&cell)[LIST_COLUMNS_MAX][LIST_CELL_BYTES] = row.cell;
  snprintf(cell[COLUMN_WHEN], LIST_CELL_BYTES, "%s", e.when.c_str());
  row.grey = e.state != ReplayState::Playable;
  switch (e.state) {
    case ReplayState::Playable:
      snprintf(cell[COLUMN_DIFFICULTY], LIST_CELL_BYTES, "%s", difficulty_name(e.difficulty));
      fitted_ending_text(e, LENGTH_X - ENDING_X - COLUMN_GAP, cell[COLUMN_ENDING], LIST_CELL_BYTES);
      // The longest a recording runs (310:41:21) fits to the screen's edge.
      snprintf(cell[COLUMN_LENGTH], LIST_CELL_BYTES, "%s", replay_length_text(e.played).c_str());
      break;
    case ReplayState::OtherVersion:
      if (e.game_version.empty()) {
        snprintf(cell[COLUMN_DIFFICULTY], LIST_CELL_BYTES, tr("cannot be played: format %u"),
                 e.format_version);
      } else {
        snprintf(cell[COLUMN_DIFFICULTY], LIST_CELL_BYTES, tr("cannot be played: version %s"),
                 e.game_version.c_str());
      }
      break;
    case ReplayState::Damaged:
      snprintf(cell[COLUMN_DIFFICULTY], LIST_CELL_BYTES, "%s", tr("damaged"));
      break;
    case ReplayState::Differs:
      snprintf(cell[COLUMN_DIFFICULTY], LIST_CELL_BYTES, "%s", tr("does not play as recorded"));
      break;
  }
}

MenuList replay_list() {
  MenuList list{};
  list.top = LIST_TOP;
  list.row_h = ROW_H;
  list.shown = ROWS_SHOWN;
  list.columns = 4;
  list.column[COLUMN_WHEN] = {LIST_X, DIFFICULTY_X - COLUMN_GAP};
  list.column[COLUMN_DIFFICULTY] = {DIFFICULTY_X, ENDING_X - COLUMN_GAP};
  list.column[COLUMN_ENDING] = {ENDING_X, LENGTH_X - COLUMN_GAP};
  list.column[COLUMN_LENGTH] = {LENGTH_X, SCREEN_W};
  list.ends = ListEnds::Wrap;
  list.count = static_cast<int>(side.replays.size());
  list.fill = fill_row;
  return list;
}

MenuList answer_list() {
  MenuList list{};
  list.top = ANSWER_TOP;
  list.row_h = ANSWER_STEP;
  list.shown = list.count = 2;
  list.columns = 1;
  list.column[0] = {ANSWER_X, SCREEN_W - COLUMN_GAP};
  list.ends = ListEnds::Wrap;
  list.fill = [](int answer, ListRow& row) {
    snprintf(row.cell[0], LIST_CELL_BYTES, "%s", answer == DELETE_YES ? tr("Yes") : tr("No"));
  };
  return list;
}

// Under the list: why the row under the cursor cannot be watched, in the reader's own words.
void draw_reason(const ReplayEntry& e) {
  if (e.state == ReplayState::Playable || e.reason.empty()) return;
  char text[400];
  snprintf(text, sizeof text, tr("Cannot be watched: %s"), e.reason.c_str());
  draw_wrapped_text(LIST_X, REASON_Y, SCREEN_W - 2 * LIST_X, REASON_LINE_H, REASON_LINES, text,
                    grey_text());
}

// The hint names the keys that act here: Z and X always do; delete is on the Slow key as bound.
void draw_hint(int count) {
  const char* slow = key_name(preferences.keys.key[ACTION_SLOW]);
  pf->DrawTextFormat(
      LIST_X, HINT_Y, assets.color_white, tr("%d / %d    Z: watch   %s: delete   X/Esc: back"),
      count == 0 ? 0 : side.replay_cursor + 1, count, slow != nullptr ? slow : "LShift");
}

void delete_question() {
  dim_screen(DIM_LEVEL);
  // The question stands on a band of its own, clear of the rows behind it.
  pf->DrawRect(0, QUESTION_TOP, SCREEN_W, QUESTION_BOTTOM, assets.color_black, 1);
  const MenuList answers = answer_list();
  int top = 0;
  const ListInput in = list_step(answers, side.delete_cursor, top);
  const ReplayEntry& e = side.replays[static_cast<size_t>(side.replay_cursor)];
  char question[LIST_CELL_BYTES];
  snprintf(question, sizeof question, tr("Delete the replay of %s?"), e.when.c_str());
  draw_fitted_text(LIST_X, 180, SCREEN_W - 2 * LIST_X, question, assets.color_white);
  list_draw(answers, side.delete_cursor, top);
  if (!in.back && !in.confirm) return;
  side.delete_open = false;
  if (in.back || side.delete_cursor != DELETE_YES) return;
  if (std::remove(e.path.c_str()) != 0) {
    fprintf(stderr, "Zentarok: the replay %s could not be deleted\n",
            printable_text(e.path).c_str());
    return;
  }
  side.replays.erase(side.replays.begin() + side.replay_cursor);
  side.replay_cursor = std::min(side.replay_cursor, static_cast<int>(side.replays.size()) - 1);
  side.replay_cursor = std::max(side.replay_cursor, 0);
}

}  // namespace

void replay_ending_text(const ReplayEntry& e, char* out, size_t size) {
  if (e.practice.part != NOT_PRACTICE) {
    char name[PART_NAME_SIZE];
    practice_ending_text(e, practice_part_name(e.practice.part, name, sizeof name), out, size);
    return;
  }
  if (e.end == ReplayEnd::GameOver && e.end_place_known) {
    if (e.end_boss_phase >= 0) {
      snprintf(out, size, tr("Game over at boss phase %d"), e.end_boss_phase + 1);
    } else {
      snprintf(out, size, tr("Game over at %s of the stage"),
               replay_length_text(static_cast<uint32_t>(e.end_stage_frame)).c_str());
    }
    return;
  }
  snprintf(out, size, "%s", whole_game_end(e.end));
}

void open_replay_list() {
  // The cursor stays on the row it was on, as far as the list still reaches.
  side.replays = list_replays(replays_folder, REPLAYS_KEPT);
  side.delete_open = false;
}

void replays_step() {
  const MenuList list = replay_list();
  const int count = list.count;
  pf->DrawImage(10, 16, title_extra_image(1), 1);
  if (count == 0) pf->DrawText(LIST_X, LIST_TOP, tr("No replays yet."), assets.color_white);
  ListInput in{};
  if (!side.delete_open) {
    in = list_step(list, side.replay_cursor, side.replay_top);
  }
  list_draw(list, side.replay_cursor, side.replay_top);
  if (count > 0) draw_reason(side.replays[static_cast<size_t>(side.replay_cursor)]);
  draw_hint(count);

  if (side.delete_open) {
    delete_question();
    return;
  }
  if (in.back) {
    side.replays.clear();
    back_to_title();
    return;
  }
  if (count > 0 && slow_pressed()) {
    request_se(SE_CONFIRM);
    side.delete_open = true;
    side.delete_cursor = DELETE_NO;
    return;
  }
  // A row that cannot be watched does nothing: the reason is under the list.
  if (in.confirm) side.watch_request = side.replays[static_cast<size_t>(side.replay_cursor)].path;
}
