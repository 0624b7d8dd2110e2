// Everything that a play and the scenes change, in one plain record. A fresh game is Game{}; a
// snapshot is a copy; two runs compare byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "record/angles.h"
#include "record/boss_state.h"
#include "record/enemy_state.h"
#include "record/frontend_state.h"
#include "record/player_state.h"
#include "record/shell_state.h"

struct Game : ShellState, FrontendState, PlayerSideState, EnemySideState, BossState {};

static_assert(std::is_trivially_copyable_v<Game>, "Game must stay a plain record");

// The one instance.
extern Game g;

// FNV-1a 64 over the bytes of the game record: two states with the same hash are the same state.
uint64_t game_hash();
// The same hash over any bytes.
uint64_t hash_bytes(const void* bytes, size_t size);
// A faster hash of the game record than game_hash (64-bit words in four lanes), for the
// checkpoints replays take while the game runs; and the same over any bytes.
uint64_t game_digest();
uint64_t digest_bytes(const void* bytes, size_t size);

// The version the title screen shows and replays are stamped with.
constexpr const char* GAME_VERSION = "1.00";
