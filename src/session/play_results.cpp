#include "session/play_results.h"

#include "frontend/frontend.h"
#include "frontend/results_screen.h"
#include "frontend/side_screens.h"
#include "platform/platform.h"
#include "record/game.h"
#include "record/scenes.h"
#include "session/replay_watch.h"
#include "session/resets.h"
#include "shared/input.h"
#include "shared/pacing.h"
#include "shared/play_options.h"
#include "shared/settings.h"
#include "shared/sound.h"

namespace {

// What the results hold while they show: the program as the play's end left it, and what lies
// beside it that a watch from them changes. Made once; a copy, never an allocation.
struct Held {
  ProgramAside program;
  bool practice_active;
  InputFrame input;
};
Held held;

bool any_key_held() {
  for (int hold : g.key_hold)
    if (hold != 0) return true;
  for (int hold : g.pad_hold)
    if (hold != 0) return true;
  return false;
}

}  // namespace

void PlayResults::keep_replay(const Replay& replay) {
  replay_ = replay;
  has_replay_ = true;
}

void PlayResults::before_iteration() {
  if (replay_watch_active()) return;
  scene_before_ = g.func_state;
  if (!logger_.in_play() && waiting_ == End::None) title_cursor_ = g.menu_cursor;
  logger_.before_iteration();
  // A new play: the replay kept is the last play's until this one's comes.
  if (logger_.in_play() && logger_.log().frames_played == 0) has_replay_ = false;
}

void PlayResults::after_iteration() {
  if (replay_watch_active()) return;
  if (logger_.in_play()) {
    const bool practice = practice_play.part != NOT_PRACTICE;
    if (!logger_.after_iteration()) return;
    if (practice_pause_choice != PracticePauseChoice::None) {
      open(End::PracticePause);
    } else if (practice) {
      waiting_ = End::PracticePage;
    } else if (g.func_state == SCENE_PAUSE) {
      waiting_ = End::GameOver;
    } else if (g.func_state == SCENE_STAGE_CLEAR) {
      waiting_ = End::StageClear;
    } else {
      open(End::PauseMenu);
    }
    return;
  }
  switch (waiting_) {
    case End::GameOver:
    case End::StageClear:
      if (g.func_state != SCENE_PAUSE && g.func_state != SCENE_STAGE_CLEAR) open(waiting_);
      break;
    case End::PracticePage:
      if (scene_before_ == SCENE_PRACTICE_RESULT &&
          (side.practice_start_requested || side.practice_leave_to != 0))
        open(waiting_);
      break;
    default:
      break;
  }
}

void PlayResults::open(End end) {
  waiting_ = End::None;
  end_ = end;
  stage_ = Stage::Choosing;
  cursor_ = RESULTS_WATCH;
  chosen_ = -1;
  put_program_aside(held.program);
  held.practice_active = side.practice_active;
  held.input = input_read;
}

void PlayResults::put_back() {
  // Everything as the play's end left it but the pacing, which goes on with the frames shown.
  const Pacing now = pacing;
  put_program_back(held.program, PutBack::THE_SAME);
  pacing = now;
  side.practice_active = held.practice_active;
  input_read = held.input;
}

void PlayResults::watch() {
  // The watch puts back the record it found when it ends; the results put back their own.
  side.practice_active = false;
  if (replay_watch_begin(replay_, "", false)) {
    stage_ = Stage::Watching;
  } else {
    put_back();
  }
}

void PlayResults::choose(int item) {
  chosen_ = item;
  stage_ = Stage::Letting_go;
}

void PlayResults::close() {
  put_back();
  stage_ = Stage::Closed;
  if (chosen_ < 0) return;
  const bool retry = chosen_ == RESULTS_RETRY;
  switch (end_) {
    case End::PracticePage:
      if (retry != side.practice_start_requested) practice_result_choose(retry);
      break;
    case End::PracticePause:
      practice_pause_choice = retry ? PracticePauseChoice::Retry : PracticePauseChoice::Leave;
      break;
    default:
      if (retry != (g.func_state == SCENE_PLAY))
        change_play_end(retry, end_ == End::GameOver, title_cursor_);
      break;
  }
}

bool PlayResults::frame() {
  if (stage_ == Stage::Watching) {
    if (replay_watch_active()) return replay_watch_frame();
    // Back from the watch: the results as they were, the cursor still on Watch this play.
    put_back();
    stage_ = Stage::Choosing;
  }
  pacing_step();
  if (pf->PumpMessages() != 0) return false;
  if (pf->ClearScreen() != 0) return false;
  // The menu keys are read into the record as every screen reads them; the record is put back
  // whole when the results close.
  sample_input();
  for (int& request : g.se_request) request = 0;
  const ResultsView view{&logger_.log(), cursor_, has_replay_, end_ == End::PracticePage};
  if (stage_ == Stage::Letting_go) {
    // The key that chose is let go here, so that it never reaches the screen that comes next
    // as a fresh press.
    if (!any_key_held()) {
      close();
      return true;
    }
  } else {
    const ListInput in = results_choice_step(view, cursor_);
    if (in.confirm && cursor_ == RESULTS_WATCH) {
      service_sound_requests();
      watch();
      return true;
    }
    if (in.confirm) choose(cursor_);
    if (in.back) choose(-1);
  }
  draw_results({view.log, cursor_, view.can_watch, view.leave_back});
  service_sound_requests();
  return true;
}

void PlayResults::loop_ended() {
  if (stage_ == Stage::Closed) return;
  replay_watch_end();
  chosen_ = -1;
  close();
}
