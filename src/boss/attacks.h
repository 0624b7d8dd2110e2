// The seven attacks, one per phase.
#pragma once

#include "record/boss_state.h"

using BossAttack = void (*)();
// Indexed by boss_phase.
extern const BossAttack boss_attack[BOSS_PHASE_COUNT];
