#include "session/records_keeper.h"

#include <algorithm>

#include "record/game.h"
#include "record/scenes.h"
#include "session/play_events.h"
#include "session/replay_recorder.h"
#include "session/replay_watch.h"

namespace {

bool difficulty_known(int d) {
  return d >= 0 && d < DIFFICULTY_COUNT;
}

// One more, unless `n` has reached `most`: a count stops at the largest number the file holds
// rather than wrapping to 0, and a count of a part never outgrows the count of its whole (clears
// within plays), so the file always reads back.
void count_up(uint32_t& n, uint32_t most = UINT32_MAX) {
  if (n < most) n += 1;
}

}  // namespace

void RecordsKeeper::before_iteration() {
  // A replay being watched counts for nothing.
  if (replay_watch_active()) return;
  scene_before_ = g.func_state;
  ship_state_before_ = g.player.state;
}

void RecordsKeeper::play_started() {
  in_play_ = true;
  difficulty_ = g.difficulty;
  missed_ = false;
  bombed_ = false;
  best_graze_ = 0;
  attempt_.forget();
  if (!practice_ && difficulty_known(difficulty_)) count_up(records_.play[difficulty_].plays);
}

void RecordsKeeper::play_ended(bool cleared) {
  in_play_ = false;
  attempt_.forget();
  if (practice_ || !difficulty_known(difficulty_)) return;
  PlayRecords& r = records_.play[difficulty_];
  r.best_graze = std::max(r.best_graze, static_cast<uint32_t>(best_graze_));
  if (!cleared) return;
  count_up(r.clears, r.plays);
  if (!missed_) count_up(r.clears_without_miss, r.clears);
  if (!bombed_) count_up(r.clears_without_bomb, r.clears);
}

void RecordsKeeper::phase_step(bool over, ReplayEnd why) {
  const PhaseAttempt::Step s = attempt_.step(over, why);
  if (s.ended_phase >= 0) {
    // A play left mid-attack (a retry, the title, the last ship lost) counts only as the attempt
    // it was. Outcomes count while the attempts have room for them (the attempts may have
    // stopped).
    PhaseRecords& r = records_.phase[practice_][difficulty_][s.ended_phase];
    const bool room = uint64_t{r.captures} + r.timeouts < r.attempts;
    if (room && s.outcome == PhaseAttempt::CAPTURED) r.captures += 1;
    if (room && s.outcome == PhaseAttempt::TIMED_OUT) r.timeouts += 1;
  }
  if (s.began_phase >= 0) count_up(records_.phase[practice_][difficulty_][s.began_phase].attempts);
}

bool RecordsKeeper::after_iteration() {
  if (replay_watch_active()) return false;
  if (!in_play_) {
    // The play's first frame runs in the next iteration.
    if (g.func_state == SCENE_PLAY) play_started();
    return false;
  }
  if (!difficulty_known(difficulty_)) return false;

  if (scene_before_ == SCENE_PLAY) {
    // A play frame ran.
    if (!practice_) count_up(records_.play[difficulty_].frames_played);
    const bool lost = ship_lost_in_frame(ship_state_before_);
    const bool bombed = bomb_went_off();
    missed_ = missed_ || lost;
    bombed_ = bombed_ || bombed;
    attempt_.note(lost, bombed);
    best_graze_ = std::max(best_graze_, g.player.graze);
  }
  ReplayEnd why = ReplayEnd::Title;
  const bool over = ::play_ended(scene_before_, why);
  // A practice retried or left from its pause menu counts its attack as tried only.
  phase_step(over, why);
  if (!over) return false;
  play_ended(why == ReplayEnd::StageClear);
  // A retry of the whole game begins the next play at once.
  if (why == ReplayEnd::Retry && g.func_state == SCENE_PLAY) play_started();
  return true;
}

void RecordsKeeper::after_iteration_saving() {
  if (after_iteration() && !records_file.empty()) save_records(records_file, records_);
}

void RecordsKeeper::loop_ended() {
  if (!in_play_) return;
  play_ended(false);
  if (!records_file.empty()) save_records(records_file, records_);
}
