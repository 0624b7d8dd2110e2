/*
 * Builds a play's log by comparing the game record before and after each iteration. The before
 * call opens a log when a play is about to run its first frame; the after call adds to it until
 * the play ends, and the log then stays readable until the next start.
 */
#include "session/play_log.h"

#include "record/game.h"
#include "record/scenes.h"
#include "session/practice_run.h"
#include "session/replay_recorder.h"
#include "shared/play_options.h"

namespace {

PlayPlace place_now() {
  // Without an active boss the phase is -1, whatever boss_phase still holds.
  return {g.stage_frame, g.boss_active != 0 ? g.boss_phase : -1};
}

}  // namespace

void PlayLogger::before_iteration() {
  scene_before_ = g.func_state;
  ship_state_before_ = g.player.state;
  // As the recorder does: the play's first frame runs in this iteration; a practice whose part
  // is over shows its result here instead.
  if (in_play_ || scene_before_ != SCENE_PLAY) return;
  if (practice_play.part != NOT_PRACTICE && practice_part_over(practice_play.part)) return;
  start();
}

void PlayLogger::start() {
  in_play_ = true;
  log_ = PlayLog{};
  log_.practice = practice_play.part != NOT_PRACTICE;
  log_.difficulty = g.difficulty;
  log_.reached = place_now();
  attempt_.forget();
}

bool PlayLogger::after_iteration() {
  if (!in_play_) return false;
  if (scene_before_ == SCENE_PLAY) {
    log_.frames_played += 1;
    log_.reached = place_now();
    const bool lost = ship_lost_in_frame(ship_state_before_);
    const bool bombed = bomb_went_off();
    if (lost) {
      // Once the table is full, further losses go unplaced but still count in ships_lost.
      if (log_.hits_kept < PLAY_LOG_HITS) log_.hits[log_.hits_kept++] = log_.reached;
      log_.ships_lost += 1;
    }
    if (bombed) log_.bombs_used += 1;
    log_.graze = g.player.graze;
    attempt_.note(lost, bombed);
  }
  ReplayEnd why = ReplayEnd::Title;
  const bool over = play_ended(scene_before_, why);
  const PhaseAttempt::Step s = attempt_.step(over, why);
  // One bit per phase: capturing phase 3 sets 8. A loss in the very frame that ends the attack was
  // noted above, so it prevents the capture.
  if (s.outcome == PhaseAttempt::CAPTURED) log_.phases_captured |= 1u << s.ended_phase;
  if (over) in_play_ = false;
  return over;
}
