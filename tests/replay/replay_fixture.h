// A small consistent replay to encode, damage and read back.
#pragma once

#include <cstring>
#include <memory>

#include "files/replay_file.h"
#include "record/game.h"
#include "record/scenes.h"

// Puts a new file checksum on bytes changed after encoding, so that the checks behind it are
// reached (bytes too short to hold one stay as they are).
inline void reseal(std::vector<unsigned char>& bytes) {
  if (bytes.size() < 8) return;
  const uint64_t sum = hash_bytes(bytes.data(), bytes.size() - 8);
  for (int b = 0; b < 8; ++b)
    bytes[bytes.size() - 8 + b] = static_cast<unsigned char>(sum >> (8 * b));
}

inline void put_u32(std::vector<unsigned char>& bytes, size_t at, uint32_t v) {
  for (int b = 0; b < 4; ++b) bytes[at + b] = static_cast<unsigned char>(v >> (8 * b));
}

// Where the header's fields sit in the file.
constexpr size_t VERSION_AT = 8;
constexpr size_t END_AT = 38;
constexpr size_t ITERATIONS_AT = 91;
constexpr size_t END_PLACE_AT = 115;  // the stage clock and boss phase, from version 3 on
constexpr size_t PRACTICE_AT = END_PLACE_AT + 5;  // part, power and result, from version 4 on
constexpr size_t PLAYED_AT = PRACTICE_AT + 4;     // the play's own length, from version 5 on
constexpr size_t TAKEN_OVER_AT = PLAYED_AT + 4;   // a practice taken over, from version 6 on
constexpr size_t CHECKPOINT_COUNT_AT = TAKEN_OVER_AT + 1;

// The same replay as version 5 wrote it: without saying whether a practice was taken over.
inline std::vector<unsigned char> as_version_5(std::vector<unsigned char> bytes) {
  bytes.erase(bytes.begin() + TAKEN_OVER_AT, bytes.begin() + CHECKPOINT_COUNT_AT);
  put_u32(bytes, VERSION_AT, 5);
  reseal(bytes);
  return bytes;
}

// The same replay as version 4 wrote it: without its own length.
inline std::vector<unsigned char> as_version_4(std::vector<unsigned char> bytes) {
  bytes.erase(bytes.begin() + PLAYED_AT, bytes.begin() + CHECKPOINT_COUNT_AT);
  put_u32(bytes, VERSION_AT, 4);
  reseal(bytes);
  return bytes;
}

// ... and as version 3 wrote it: without its practice either.
inline std::vector<unsigned char> as_version_3(std::vector<unsigned char> bytes) {
  bytes.erase(bytes.begin() + PRACTICE_AT, bytes.begin() + CHECKPOINT_COUNT_AT);
  put_u32(bytes, VERSION_AT, 3);
  reseal(bytes);
  return bytes;
}

// ... and as version 2 wrote it: without where the play ended either.
inline std::vector<unsigned char> as_version_2(std::vector<unsigned char> bytes) {
  bytes = as_version_3(std::move(bytes));
  bytes.erase(bytes.begin() + END_PLACE_AT, bytes.begin() + PRACTICE_AT);
  put_u32(bytes, VERSION_AT, 2);
  reseal(bytes);
  return bytes;
}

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
  r.played = 640;
  return r;
}
