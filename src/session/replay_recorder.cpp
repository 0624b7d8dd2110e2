#include "session/replay_recorder.h"

#include <cstring>
#include <ctime>

#include "record/game.h"
#include "record/scenes.h"
#include "session/practice_run.h"
#include "session/replay_watch.h"
#include "shared/play_options.h"

bool play_ended(int scene_before, ReplayEnd& why) {
  const int scene = g.func_state;
  if (practice_play.part != NOT_PRACTICE && practice_pause_choice != PracticePauseChoice::None) {
    // The practice's pause menu: the practice puts another record in place next.
    why = practice_pause_choice == PracticePauseChoice::Retry ? ReplayEnd::Retry : ReplayEnd::Title;
  } else if (practice_play.part != NOT_PRACTICE && scene_before == SCENE_PLAY &&
             practice_part_over(practice_play.part)) {
    why = ReplayEnd::PracticeEnd;
  } else if (scene == SCENE_PAUSE && g.game_over == 1 && scene_before == SCENE_PLAY) {
    why = ReplayEnd::GameOver;
  } else if (scene == SCENE_STAGE_CLEAR) {
    why = ReplayEnd::StageClear;
  } else if (scene != SCENE_PLAY && scene != SCENE_PAUSE) {
    why = ReplayEnd::Title;
  } else if (scene == SCENE_PLAY && scene_before == SCENE_PAUSE && g.stage_frame == 1) {
    // A resumed play has run at least one frame, so its stage clock is past its first frame;
    // a retry starts it again.
    why = ReplayEnd::Retry;
  } else {
    return false;
  }
  return true;
}

void note_end_place(Replay& replay) {
  replay.end_place_known = true;
  replay.end_stage_frame = g.stage_frame;
  replay.end_boss_phase = static_cast<int8_t>(g.boss_active != 0 ? g.boss_phase : -1);
}

namespace {

// Checkpoints for about five and a half hours in one play, pauses included.
constexpr size_t MAX_CHECKPOINTS = 4096;

}  // namespace

ReplayRecorder::ReplayRecorder(Sink sink, bool first_play_only)
    : sink_(std::move(sink)), first_play_only_(first_play_only) {
  make_room();
}

void ReplayRecorder::make_room() {
  replay_ = Replay{};
  replay_.runs.reserve(MAX_RUNS);
  replay_.checkpoints.reserve(MAX_CHECKPOINTS);
  replay_.start_state.resize(sizeof(Game));
}

void ReplayRecorder::before_iteration() {
  // A replay being watched is never recorded again.
  if (replay_watch_active()) return;
  scene_before_ = g.func_state;
  if (recording_ || waiting_for_next_play_ || scene_before_ != SCENE_PLAY) return;
  // A practice whose part is over shows its result in this iteration: no play begins there.
  if (practice_play.part != NOT_PRACTICE && practice_part_over(practice_play.part)) return;
  if (first_play_only_ && plays_ > 0) return;
  start();
}

void ReplayRecorder::start() {
  recording_ = true;
  std::memcpy(replay_.start_state.data(), static_cast<const void*>(&g), sizeof(Game));
  std::strncpy(replay_.game_version, GAME_VERSION, sizeof replay_.game_version - 1);
  replay_.date = static_cast<int64_t>(time(nullptr));
  replay_.difficulty = g.difficulty;
  replay_.god = god_mode;
  replay_.settings = config;
  replay_.rng_state = g.rng_state;
  replay_.start_hash = game_digest();
  replay_.practice = practice_play;
  replay_.practice_result = RESULT_NONE;
}

void ReplayRecorder::after_iteration() {
  if (replay_watch_active()) return;
  ReplayEnd why = ReplayEnd::Title;
  if (!recording_) {
    if (waiting_for_next_play_ && play_ended(scene_before_, why)) waiting_for_next_play_ = false;
    return;
  }
  std::vector<InputRun>& runs = replay_.runs;
  if (!runs.empty() && runs.back().input == input_read) {
    runs.back().count += 1;
  } else {
    runs.push_back(InputRun{1, input_read});  // within the room made up front
  }
  replay_.iterations += 1;
  if (scene_before_ != SCENE_PAUSE) replay_.played += 1;
  if (replay_.iterations % REPLAY_CHECKPOINT_INTERVAL == 0)
    replay_.checkpoints.push_back(game_digest());
  if (play_ended(scene_before_, why)) {
    finish(why);
  } else if (runs.size() == runs.capacity() ||
             replay_.checkpoints.size() == replay_.checkpoints.capacity() ||
             replay_.iterations == REPLAY_MAX_ITERATIONS) {
    // No room for another iteration: the replay ends here and the rest of the play goes
    // unrecorded.
    waiting_for_next_play_ = true;
    finish(ReplayEnd::Full);
  }
}

void ReplayRecorder::loop_ended(ReplayEnd why) {
  if (recording_) finish(why);
}

void ReplayRecorder::finish(ReplayEnd why) {
  recording_ = false;
  if (replay_.iterations == 0) {
    make_room();
    return;
  }
  replay_.end = why;
  if (why == ReplayEnd::PracticeEnd)
    replay_.practice_result = practice_result(replay_.practice.part);
  replay_.final_hash = game_digest();
  note_end_place(replay_);
  plays_ += 1;
  sink_(std::move(replay_));
  make_room();
}
