#include <algorithm>

#include "frontend/frontend.h"
#include "frontend/menu_cursor.h"
#include "frontend/pause_screens.h"
#include "platform/platform.h"
#include "platform/text_catalogue.h"
#include "play/play_start.h"
#include "record/game.h"
#include "record/scenes.h"
#include "render/dim.h"
#include "shared/assets.h"
#include "shared/play_options.h"
#include "shared/sound.h"

namespace {

enum PauseItem { PAUSE_RESUME, PAUSE_RETRY, PAUSE_TITLE };
enum ConfirmItem { CONFIRM_YES, CONFIRM_NO };

constexpr int BAR_SLIDE_STEP = 13;
constexpr int BAR_SLIDE_FRAMES = 15;
constexpr int BAR_START_X = -200;
constexpr int DIM_LEVEL = 80;
// The stage-clear screen follows the boss's final defeat after this many frames.
constexpr int CLEAR_DELAY = 60;

// Down wins over up; a move restarts the bar's slide.
void pause_cursor_step(int first, int last) {
  const int step = cursor_move(down_pressed(), up_pressed());
  if (step != 0) {
    g.pause_cursor += step;
    g.pause_slide = 0;
  }
  wrap_cursor(g.pause_cursor, first, last);
}

void draw_pause_bar() {
  pf->DrawImage(pause_bar_x(g.pause_slide), 100 + 50 * g.pause_cursor, assets.img_menu[0], 1);
}

void play_check() {
  if (pause_pressed() || g.game_over == 1) {
    request_se(SE_SELECT);
    pf->CaptureScreen(0, 0, SCREEN_W, SCREEN_H, assets.img_capture);
    g.pause_slide = 0;
    g.pause_cursor = PAUSE_RESUME;
    g.confirm_cursor = CONFIRM_NO;
    g.confirm_open = 0;
    g.func_state = SCENE_PAUSE;
  }
  // After the pause check, so a pause on the very clear frame gives way to the clear screen.
  if (g.boss_defeats == BOSS_APPEARANCES) {  // beaten at each of its appearances
    stop_music();
    if (g.stage_frame == g.boss_defeat_frame + CLEAR_DELAY) {
      g.clear_cnt = 0;
      pf->CaptureScreen(0, 0, SCREEN_W, SCREEN_H, assets.img_capture);
      g.func_state = SCENE_STAGE_CLEAR;
    }
  }
}

}  // namespace

int pause_bar_x(int slide) {
  return BAR_SLIDE_STEP * std::min(slide, BAR_SLIDE_FRAMES) + BAR_START_X;
}

void pause_menu_step() {
  dim_field(DIM_LEVEL);
  if (g.confirm_open == 0) {
    pause_cursor_step(PAUSE_RESUME, PAUSE_TITLE);
    if (confirm_pressed()) {
      request_se(SE_CONFIRM);
      if (g.pause_cursor == PAUSE_RESUME) {
        g.func_state = SCENE_PLAY;
      } else {
        g.confirm_open = 1;
      }
      return;
    }
  }

  draw_pause_bar();
  pf->DrawImage(30, 100, menu_image(1), 1);
  pf->DrawImage(30, 150, menu_image(2), 1);
  pf->DrawImage(30, 200, menu_image(3), 1);

  if (g.confirm_open != 1) return;
  dim_field(DIM_LEVEL);
  g.confirm_cursor += cursor_move(down_pressed(), up_pressed());
  wrap_cursor(g.confirm_cursor, CONFIRM_YES, CONFIRM_NO);
  pf->DrawText(30, 280, tr("Are you sure?"), assets.color_white, 0);
  pf->DrawImage(0, 300 + 50 * g.confirm_cursor, assets.img_menu[0], 1);
  pf->DrawImage(30, 300, menu_image(4), 1);
  pf->DrawImage(30, 350, menu_image(5), 1);

  if (!confirm_pressed()) return;
  request_se(SE_CONFIRM);
  if (g.confirm_cursor == CONFIRM_NO) {
    g.confirm_open = 0;
    return;
  }
  stop_music();
  if (practice_play.part != NOT_PRACTICE) {
    // A practice retries its own part and leaves the way it came: the practice puts another record
    // in place before the next iteration (a practice replay ends here).
    practice_pause_choice =
        g.pause_cursor == PAUSE_RETRY ? PracticePauseChoice::Retry : PracticePauseChoice::Leave;
    return;
  }
  play_reset();
  g.func_state = g.pause_cursor == PAUSE_RETRY ? SCENE_PLAY : SCENE_TITLE;
}

void game_over_menu_step() {
  // Only retry and title: the cursor left on resume by the pause check wraps to title.
  pause_cursor_step(PAUSE_RETRY, PAUSE_TITLE);
  draw_pause_bar();
  pf->DrawImage(30, 150, menu_image(2), 1);
  pf->DrawImage(30, 200, menu_image(3), 1);

  if (!confirm_pressed()) return;
  request_se(SE_CONFIRM);
  // The music already stopped when the last ship was lost.
  play_reset();
  if (g.pause_cursor == PAUSE_RETRY) {
    g.func_state = SCENE_PLAY;
  } else {
    back_to_title();
  }
}

void after_handler() {
  // The scene is read once: a menu that resumes play does not run the play checks this frame.
  switch (g.func_state) {
    case SCENE_PLAY:
      play_check();
      break;
    case SCENE_PAUSE:
      if (g.game_over == 0) {
        pause_menu_step();
      } else {
        game_over_menu_step();
      }
      g.pause_slide += 1;
      break;
    case SCENE_STAGE_CLEAR:
      stage_clear_step();
      g.clear_cnt += 1;
      break;
    default:
      break;
  }
}
