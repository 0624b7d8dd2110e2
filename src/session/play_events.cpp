#include "session/play_events.h"

#include "record/game.h"

bool ship_lost_in_frame(int ship_state_before) {
  return g.player.state == SHIP_RESPAWN_GLIDE && ship_state_before != SHIP_RESPAWN_GLIDE;
}

bool bomb_went_off() {
  return g.bomb_active == 1 && g.bomb_cnt == 1;
}

void PhaseAttempt::note(bool lost, bool bombed) {
  missed_ = missed_ || lost;
  bombed_ = bombed_ || bombed;
}

PhaseAttempt::Step PhaseAttempt::step(bool over, ReplayEnd why) {
  const bool play_over = over && why != ReplayEnd::StageClear && why != ReplayEnd::PracticeEnd;
  Step s{-1, NONE, -1};
  const bool attacking = g.boss_active == 1 && g.boss_state == BOSS_ATTACKING;
  if (phase_ >= 0 && !(attacking && g.boss_phase == phase_)) {
    s.ended_phase = phase_;
    // The next phase's start resets the attack clock but leaves the hit points as they were:
    // hit points left mean the time ran out.
    if (play_over) {
      s.outcome = LEFT;
    } else if (g.boss_hp > 0) {
      s.outcome = TIMED_OUT;
    } else {
      s.outcome = missed_ || bombed_ ? DEFEATED : CAPTURED;
    }
    phase_ = -1;
  }
  if (phase_ < 0 && attacking && !play_over && g.boss_phase >= 0 &&
      g.boss_phase < BOSS_PHASE_COUNT) {
    phase_ = g.boss_phase;
    missed_ = false;
    bombed_ = false;
    s.began_phase = phase_;
  }
  return s;
}
