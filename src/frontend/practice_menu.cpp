// Choosing a practice (difficulty, then where it starts, then the shot power) and the small
// result shown when the practised part is over, with Retry and Back. Building and beginning the
// part is the loop's (shell/practice_run): these screens only ask for it.
#include <cstdio>

#include "files/records.h"
#include "frontend/frontend.h"
#include "frontend/menu_cursor.h"
#include "frontend/side_screens.h"
#include "platform/platform.h"
#include "platform/text_catalogue.h"
#include "record/game.h"
#include "record/player_state.h"
#include "record/scenes.h"
#include "render/dim.h"
#include "shared/assets.h"
#include "shared/sound.h"

bool practice_all_open = false;

namespace {

enum PracticeStep { STEP_DIFFICULTY, STEP_PART, STEP_POWER };
enum ResultItem { RESULT_RETRY, RESULT_BACK, RESULT_ITEMS };

constexpr int POWER_STEP = 10;
constexpr int TEXT_X = 60;
constexpr int PART_TOP = 110;
constexpr int PART_STEP = 34;
// The cursor bar is as tall as a title item; a line of text sits in its middle.
constexpr int BAR_ABOVE_TEXT = 14;
constexpr int DIM_LEVEL = 140;

}  // namespace

unsigned grey_text() {
  return pf->GetColorValue(110, 110, 120);
}

const char* practice_part_name(int part, char* out, size_t size) {
  static const char* const names[PART_PHASE_FIRST] = {N_("The stage from its beginning"),
                                                      N_("The boss's first appearance")};
  if (part >= 0 && part < PART_PHASE_FIRST) {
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
    default:
      return "";
  }
}

namespace {

void back_to_title() {
  g.title_cnt = 0;
  g.menu_cursor = 0;
  g.func_state = SCENE_TITLE;
}

void difficulty_choice() {
  menu_cursor_step(side.practice_cursor, DIFFICULTY_COUNT);
  draw_difficulty_menu(side.practice_cursor);
  if (confirm_pressed()) {
    request_se(SE_CONFIRM);
    side.practice.difficulty = side.practice_cursor;
    side.practice_step = STEP_PART;
    side.practice_cursor = 0;
  } else if (cancel_pressed()) {
    request_se(SE_CONFIRM);
    back_to_title();
  }
}

void part_choice() {
  menu_cursor_step(side.practice_cursor, PRACTICE_PARTS);
  const int d = side.practice.difficulty;
  pf->DrawText(TEXT_X, 60, d == 0 ? tr("Practice - Normal") : tr("Practice - Hard"),
               assets.color_white);
  pf->DrawImage(0, PART_TOP + PART_STEP * side.practice_cursor - BAR_ABOVE_TEXT, assets.img_menu[0],
                1);
  char name[PART_NAME_SIZE];
  for (int part = 0; part < PRACTICE_PARTS; ++part) {
    const bool open = practice_part_open(d, part);
    pf->DrawTextFormat(TEXT_X, PART_TOP + PART_STEP * part, open ? assets.color_white : grey_text(),
                       open ? "%s" : tr("%s  (not reached yet)"),
                       practice_part_name(part, name, sizeof name));
  }
  if (confirm_pressed() && practice_part_open(d, side.practice_cursor)) {
    request_se(SE_CONFIRM);
    side.practice.part = side.practice_cursor;
    side.practice_step = STEP_POWER;
  } else if (cancel_pressed()) {
    request_se(SE_CONFIRM);
    side.practice_step = STEP_DIFFICULTY;
    side.practice_cursor = d;
  }
}

void power_choice() {
  if (adjust_value(side.practice.power, POWER_STEP, 0, POWER_MAX)) request_se(SE_SELECT);
  pf->DrawImage(10, 16, title_extra_image(0), 1);
  char name[PART_NAME_SIZE];
  pf->DrawText(TEXT_X, 70, practice_part_name(side.practice.part, name, sizeof name),
               assets.color_white);
  pf->DrawImage(0, 200 - BAR_ABOVE_TEXT, assets.img_menu[0], 1);
  // In levels, as the HUD shows it.
  pf->DrawTextFormat(TEXT_X, 200, assets.color_white,
                     tr("Shot power   <  %d.%02d  >   (0.00 to %d.%02d)"),
                     side.practice.power / POWER_PER_LEVEL, side.practice.power % POWER_PER_LEVEL,
                     POWER_MAX / POWER_PER_LEVEL, POWER_MAX % POWER_PER_LEVEL);
  pf->DrawText(TEXT_X, 260, tr("Full bombs and health; losing a ship ends the part."),
               assets.color_white);
  if (confirm_pressed()) {
    request_se(SE_CONFIRM);
    pf->StopSound(assets.bgm_title);
    g.title_music_started = 0;
    side.practice_start_requested = true;
  } else if (cancel_pressed()) {
    request_se(SE_CONFIRM);
    side.practice_step = STEP_PART;
    side.practice_cursor = side.practice.part;
  }
}

}  // namespace

bool practice_part_open(int difficulty, int part) {
  if (part == PART_STAGE || practice_all_open) return true;
  if (difficulty < 0 || difficulty >= DIFFICULTY_COUNT) return false;
  if (player_records.play[difficulty].clears > 0) return true;
  const int phase = part == PART_FIRST_APPEARANCE ? 0 : part - PART_PHASE_FIRST;
  return player_records.phase[RECORDS_REAL][difficulty][phase].attempts > 0;
}

void enter_side_screen(int scene) {
  if (scene == SCENE_RECORDS) side.records_page = 0;
  if (scene == SCENE_REPLAYS) open_replay_list();
  if (scene == SCENE_PRACTICE) {
    side.practice_step = STEP_DIFFICULTY;
    side.practice_cursor = 0;
    // The shot power chosen last stays for the program's run.
    side.practice = PracticeChoice{0, 0, side.practice.power};
  }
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
  pf->DrawImage(0, 0, assets.img_capture, 0);
  dim_field(DIM_LEVEL);

  menu_cursor_step(side.result_cursor, RESULT_ITEMS);
  char name[PART_NAME_SIZE];
  pf->DrawText(TEXT_X, 150, practice_part_name(side.practice.part, name, sizeof name),
               assets.color_white);
  pf->DrawTextFormat(TEXT_X, 180, assets.color_white, tr("Result: %s"),
                     practice_result_words(side.practice_result));
  pf->DrawImage(0, 260 + 40 * side.result_cursor - BAR_ABOVE_TEXT, assets.img_menu[0], 1);
  pf->DrawText(TEXT_X, 260, tr("Retry"), assets.color_white);
  pf->DrawText(TEXT_X, 300, tr("Back"), assets.color_white);
  if (cancel_pressed()) side.result_cursor = RESULT_BACK;
  if (!confirm_pressed() && !cancel_pressed()) return;
  request_se(SE_CONFIRM);
  practice_result_choose(side.result_cursor == RESULT_RETRY);
}

void practice_result_choose(bool retry) {
  side.practice_start_requested = retry;
  side.practice_leave_to = 0;
  if (retry) return;
  side.practice_step = STEP_PART;
  side.practice_cursor = side.practice.part;
  side.practice_leave_to = SCENE_PRACTICE;
}
