// The replay list: newest first, a row each (date and time, difficulty, how the play ended,
// length), a replay this version cannot play greyed with the reason, a damaged file listed as
// damaged. Confirm watches (the loop does it), the slow button asks to delete, cancel goes back.
#include <algorithm>
#include <cstdio>

#include "files/replay_folder.h"
#include "frontend/frontend.h"
#include "frontend/menu_cursor.h"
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
constexpr int BAR_ABOVE_TEXT = 14;
constexpr int DIM_LEVEL = 160;
constexpr int QUESTION_TOP = 160, QUESTION_BOTTOM = 310;
constexpr int REASON_Y = 404, REASON_LINES = 2, REASON_LINE_H = 24, HINT_Y = 456;

enum DeleteItem { DELETE_YES, DELETE_NO };

bool slow_pressed() {
  return (config.pad.slow >= 0 && config.pad.slow < PAD_BITS && g.pad_hold[config.pad.slow] == 1) ||
         g.key_hold[KEY_LSHIFT] == 1;
}

const char* difficulty_name(int difficulty) {
  return difficulty == 0 ? tr("Normal") : tr("Hard");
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

// Words in the column from `x` to `next_x` (the next column's start or the screen's edge).
void draw_cell(int x, int next_x, int y, const char* text, unsigned color) {
  draw_fitted_text(x, y, next_x - x - COLUMN_GAP, text, color);
}

void draw_row(const ReplayEntry& e, int y) {
  char text[200];
  const unsigned white = assets.color_white;
  switch (e.state) {
    case ReplayState::Playable:
      draw_cell(LIST_X, DIFFICULTY_X, y, e.when.c_str(), white);
      draw_cell(DIFFICULTY_X, ENDING_X, y, difficulty_name(e.difficulty), white);
      fitted_ending_text(e, LENGTH_X - ENDING_X - COLUMN_GAP, text, sizeof text);
      draw_cell(ENDING_X, LENGTH_X, y, text, white);
      // The longest a recording runs (310:41:21) fits to the screen's edge.
      draw_fitted_text(LENGTH_X, y, SCREEN_W - LENGTH_X, replay_length_text(e.played).c_str(),
                       white);
      break;
    case ReplayState::OtherVersion:
      if (e.game_version.empty()) {
        snprintf(text, sizeof text, tr("cannot be played: format %u"), e.format_version);
      } else {
        snprintf(text, sizeof text, tr("cannot be played: version %s"), e.game_version.c_str());
      }
      break;
    case ReplayState::Damaged:
      snprintf(text, sizeof text, "%s", tr("damaged"));
      break;
    case ReplayState::Differs:
      snprintf(text, sizeof text, "%s", tr("does not play as recorded"));
      break;
  }
  if (e.state != ReplayState::Playable) {
    // A row that cannot be watched says why from the difficulty's column to the screen's edge.
    draw_cell(LIST_X, DIFFICULTY_X, y, e.when.c_str(), grey_text());
    draw_cell(DIFFICULTY_X, SCREEN_W - LIST_X + COLUMN_GAP, y, text, grey_text());
  }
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
      LIST_X, HINT_Y, assets.color_white, tr("%d / %d    Z: watch   %s: delete   X: back"),
      count == 0 ? 0 : side.replay_cursor + 1, count, slow != nullptr ? slow : "LShift");
}

void delete_question() {
  dim_screen(DIM_LEVEL);
  // The question stands on a band of its own, clear of the rows behind it.
  pf->DrawRect(0, QUESTION_TOP, SCREEN_W, QUESTION_BOTTOM, assets.color_black, 1);
  side.delete_cursor += cursor_move(down_pressed(), up_pressed());
  wrap_cursor(side.delete_cursor, DELETE_YES, DELETE_NO);
  const ReplayEntry& e = side.replays[side.replay_cursor];
  pf->DrawTextFormat(LIST_X, 180, assets.color_white, tr("Delete the replay of %s?"),
                     e.when.c_str());
  pf->DrawImage(0, 240 + 40 * side.delete_cursor - BAR_ABOVE_TEXT, assets.img_menu[0], 1);
  pf->DrawText(60, 240, tr("Yes"), assets.color_white);
  pf->DrawText(60, 280, tr("No"), assets.color_white);
  if (cancel_pressed()) {
    request_se(SE_CONFIRM);
    side.delete_open = false;
    return;
  }
  if (!confirm_pressed()) return;
  request_se(SE_CONFIRM);
  side.delete_open = false;
  if (side.delete_cursor != DELETE_YES) return;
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
  side.replays = list_replays(replays_folder, REPLAYS_KEPT);
  side.replay_cursor = 0;
  side.replay_top = 0;
  side.delete_open = false;
}

void replays_step() {
  const int count = static_cast<int>(side.replays.size());
  pf->DrawImage(10, 16, title_extra_image(1), 1);
  if (count == 0) pf->DrawText(LIST_X, LIST_TOP, tr("No replays yet."), assets.color_white);
  if (!side.delete_open && count > 0) {
    // Down wins over up; the list wraps like the other menus and scrolls to keep the cursor shown.
    side.replay_cursor += cursor_move(down_pressed(), up_pressed());
    wrap_cursor(side.replay_cursor, 0, count - 1);
  }
  side.replay_top = std::clamp(side.replay_top, std::max(0, side.replay_cursor - ROWS_SHOWN + 1),
                               side.replay_cursor);
  if (count > 0) {
    pf->DrawImage(0, LIST_TOP + ROW_H * (side.replay_cursor - side.replay_top) - BAR_ABOVE_TEXT,
                  assets.img_menu[0], 1);
  }
  for (int row = 0; row < ROWS_SHOWN && side.replay_top + row < count; ++row)
    draw_row(side.replays[side.replay_top + row], LIST_TOP + ROW_H * row);
  if (count > 0) draw_reason(side.replays[side.replay_cursor]);
  draw_hint(count);

  if (side.delete_open) {
    delete_question();
    return;
  }
  if (count > 0 && slow_pressed()) {
    request_se(SE_CONFIRM);
    side.delete_open = true;
    side.delete_cursor = DELETE_NO;
    return;
  }
  if (count > 0 && confirm_pressed()) {
    const ReplayEntry& e = side.replays[side.replay_cursor];
    if (e.state != ReplayState::Playable) return;  // the reason is under the list
    request_se(SE_CONFIRM);
    side.watch_request = e.path;
    return;
  }
  if (cancel_pressed()) {
    request_se(SE_CONFIRM);
    side.replays.clear();
    g.title_cnt = 0;
    g.menu_cursor = 0;
    g.func_state = SCENE_TITLE;
  }
}
