// Everything that a play and the scenes change, in one plain record. A fresh game is Game{}; a
// snapshot is a copy; two runs compare byte for byte.
#pragma once

#include <type_traits>

#include "boss/boss_state.h"
#include "enemy/enemy_state.h"
#include "frontend/frontend_state.h"
#include "player/player_state.h"
#include "shell/angles.h"
#include "shell/shell_state.h"

struct Game : ShellState, FrontendState, PlayerSideState, EnemySideState, BossState {};

static_assert(std::is_trivially_copyable_v<Game>, "Game must stay a plain record");

// The one instance.
extern Game g;
