/*
 * Holds a running play against its recording, one call per iteration. after_iteration counts its
 * own calls, so it must run once after each iteration, in order and before anything else changes
 * g, which the hashes and end fields are read from. It compares a due checkpoint first, then asks
 * play_ended whether the play stopped when and why the file says, and leaves the closing state to
 * end_matches. The first fault sticks: later calls return false without counting.
 */
#include "session/replay_check.h"

#include <cinttypes>
#include <cstdio>

#include "record/game.h"
#include "record/scenes.h"
#include "session/practice_run.h"
#include "session/replay_recorder.h"

namespace {

std::string hex(uint64_t h) {
  char text[20];
  snprintf(text, sizeof text, "%016" PRIx64, h);
  return text;
}

}  // namespace

bool replay_passes_unseen() {
  return g.func_state == SCENE_PAUSE && g.game_over == 0;
}

// Keeps only the first reason, and returns false so that a caller can report and leave in one
// statement.
bool ReplayCheck::fail(const std::string& why) {
  if (fault_.empty()) fault_ = why;
  return false;
}

std::string ReplayCheck::holds() const {
  return std::to_string(replay_->iterations) + " iterations (" + replay_end_name(replay_->end) +
         ")";
}

void ReplayCheck::stopped(const std::string& what) {
  fail("does not play as recorded: " + what + ", the file holds " + holds());
}

bool ReplayCheck::after_iteration(int scene_before) {
  if (!fault_.empty()) return false;
  done_ += 1;
  // Judged by the scene before the iteration, as the recorder does, or the total would not match
  // the header's in end_matches.
  if (scene_before != SCENE_PAUSE) played_ += 1;
  if (done_ % REPLAY_CHECKPOINT_INTERVAL == 0) {
    // Checkpoints count from zero here and from one in messages: at an interval of 300, iteration
    // 600 gives k = 1, reported as checkpoint 2.
    const size_t k = done_ / REPLAY_CHECKPOINT_INTERVAL - 1;
    const uint64_t now = game_digest();
    if (k >= replay_->checkpoints.size() || now != replay_->checkpoints[k])
      return fail("differs at checkpoint " + std::to_string(k + 1) + " (iteration " +
                  std::to_string(done_) + "): state hash " + hex(now) + ", recorded " +
                  (k < replay_->checkpoints.size() ? hex(replay_->checkpoints[k]) : "none"));
  }
  // The play's input ends where the play ends: nothing after it is ever played, and a play
  // recorded as ended by the game must end so in its last iteration.
  ReplayEnd why = ReplayEnd::Title;
  const bool ended = play_ended(scene_before, why);
  const bool last = done_ >= replay_->iterations;
  if (ended && (!last || why != replay_->end)) {
    stopped(std::string("the play ended (") + replay_end_name(why) + ") in iteration " +
            std::to_string(done_));
    return false;
  }
  if (last && !ended && replay_end_is_the_games(replay_->end)) {
    stopped("the play was still going after its last iteration");
    return false;
  }
  return !last || end_matches();
}

bool ReplayCheck::end_matches() {
  Replay played;
  // A scratch replay filled by the recorder's own function, so both sides use the same encoding,
  // with boss phase -1 when no boss is active.
  note_end_place(played);
  const uint64_t final_digest = game_digest();
  if (final_digest != replay_->final_hash)
    return fail("differs at its end (iteration " + std::to_string(replay_->iterations) +
                "): state hash " + hex(final_digest) + ", recorded " + hex(replay_->final_hash));
  if (replay_->end_place_known && (played.end_stage_frame != replay_->end_stage_frame ||
                                   played.end_boss_phase != replay_->end_boss_phase))
    return fail("ends at stage frame " + std::to_string(played.end_stage_frame) + ", boss phase " +
                std::to_string(played.end_boss_phase) + ", its header says " +
                std::to_string(replay_->end_stage_frame) + ", boss phase " +
                std::to_string(replay_->end_boss_phase));
  if (replay_->played_known && played_ != replay_->played)
    return fail("was played for " + std::to_string(played_) +
                " of its iterations, its header says " + std::to_string(replay_->played));
  // RESULT_NONE in the file means there is no result to compare.
  if (replay_->end == ReplayEnd::PracticeEnd && replay_->practice_result != RESULT_NONE &&
      practice_result(replay_->practice.part) != replay_->practice_result)
    return fail("ends its practice with result " +
                std::to_string(practice_result(replay_->practice.part)) + ", its header says " +
                std::to_string(replay_->practice_result));
  return true;
}
