// A small consistent replay to encode, damage and read back.
#pragma once

#include <cstring>
#include <memory>

#include "shell/game.h"
#include "shell/replay_file.h"
#include "shell/scenes.h"

inline InputFrame input_with_keys(std::initializer_list<int> codes, uint32_t pad = 0) {
  InputFrame in{};
  for (int code : codes) in.set_key(code);
  in.pad_combined = pad;
  in.pad1 = pad;
  return in;
}

// 700 iterations in four runs: Z held, a pad button, every key down at once, nothing.
inline Replay sample_replay() {
  const std::unique_ptr<Game> start = std::make_unique<Game>();
  start->func_state = SCENE_PLAY;
  start->stage_frame = 1;
  start->difficulty = 1;
  start->rng_state = 0x1234567890abcdefull;
  start->key_hold[44] = 3;
  start->player.x = 192.0;
  Replay r;
  std::memset(r.game_version, 0, sizeof r.game_version);
  std::strcpy(r.game_version, GAME_VERSION);
  r.date = 1765000000;
  r.difficulty = 1;
  r.god = true;
  r.end = ReplayEnd::GameOver;
  r.settings = config_defaults();
  r.settings.pad.shot = 14;
  r.rng_state = start->rng_state;
  r.iterations = 700;
  InputFrame all{};
  for (uint32_t& word : all.keys) word = ~0u;
  r.runs = {{300, input_with_keys({44})},
            {250, input_with_keys({}, 1u << 14 | 1u << 27)},
            {100, all},
            {50, InputFrame{}}};
  r.checkpoints = {0x1111, 0x2222};
  r.start_state.resize(sizeof(Game));
  std::memcpy(r.start_state.data(), static_cast<const void*>(start.get()), sizeof(Game));
  r.start_hash = digest_bytes(r.start_state.data(), r.start_state.size());
  r.final_hash = 0x3333;
  r.end_stage_frame = 4321;
  r.end_boss_phase = 2;
  return r;
}
