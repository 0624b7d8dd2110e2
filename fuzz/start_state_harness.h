// Doctored start states played for a few hundred iterations: the fuzz target of the decoded replay
// record (fuzz/start_state_fuzz.cpp, scripts/fuzz-start-state) and its short seeded run in the
// suite (tests/replay/replay_fuzz_test.cpp) share it.
//
// A real first frame of a play with enemies and bullets about is changed at places the input
// picks, sealed again as a replay (start hash, checksum; marked as a practice or not), read back,
// and checked as the runner and the viewer check it (place_replay_start). A record the checks
// refuse must say why; one they accept is played on the null platform with input from the same
// bytes, and must neither crash (the sanitizers watch) nor leave the rules.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "files/replay_file.h"
#include "platform/key_codes.h"
#include "platform/null_platform.h"
#include "platform/user_files.h"
#include "record/game.h"
#include "record/scenes.h"
#include "session/invariants.h"
#include "session/main_loop.h"
#include "session/replay_start.h"
#include "session/resets.h"
#include "shared/play_options.h"
#include "shared/settings.h"

class StartStateHarness {
 public:
  static constexpr int PLAYED_ITERATIONS = 300;
  static constexpr int CHECK_EVERY = 25;
  // Each change: 4 bytes of place in the record, 4 bytes of value.
  static constexpr size_t CHANGE_BYTES = 8;

  StartStateHarness() {
    Platform* const previous = pf;
    pf = &platform_;
    start_fresh_program(1);
    game_startup();
    // Through the loading to the title, then a normal game; then some play with the shot held,
    // so the tables hold enemies, bullets, items and effects.
    for (int i = 0; i < 2000 && !(g.func_state == SCENE_PLAY && g.stage_frame > 1200); ++i) {
      platform_.keys[KEY_Z] = g.func_state == SCENE_PLAY || i % 2 == 0 ? 1 : 0;
      main_loop_body();
    }
    god_mode = true;
    g.stage_frame = 1;
    start_.resize(sizeof(Game));
    std::memcpy(start_.data(), static_cast<const void*>(&g), sizeof(Game));
    settings_ = config;
    pf = previous;
  }

  // Returns false (with `why`) when the changed record breaks a promise: a refusal without a
  // reason, a sealed record the reader refuses, or an accepted record that leaves the rules.
  bool run(const uint8_t* data, size_t size, std::string& why) {
    Replay replay;
    replay.start_state = start_;
    size_t used = 0;
    for (; used + CHANGE_BYTES <= size && used < 64 * CHANGE_BYTES; used += CHANGE_BYTES) {
      uint32_t at = 0;
      std::memcpy(&at, data + used, 4);
      at = at % static_cast<uint32_t>(sizeof(Game)) & ~3u;
      std::memcpy(replay.start_state.data() + at, data + used + 4, 4);
    }
    // The input's length picks a practice for the header, or none: a practice may start anywhere
    // inside its part.
    replay.practice.part = static_cast<int>(size % (PRACTICE_PARTS + 1)) - 1;
    seal(replay);
    const std::vector<unsigned char> bytes = encode_replay(replay);
    Replay back;
    if (!decode_replay(bytes.data(), bytes.size(), back, why)) {
      why = "a sealed record is refused by the reader: " + why;
      return false;
    }
    Platform* const previous = pf;
    pf = &platform_;
    // As in a replay run: whatever the input does in the menus, nothing of the player's is written.
    keep_player_files_unchanged(true);
    std::string refused;
    accepted_ = place_replay_start(back, refused);
    char broken[160] = {};
    bool ok = true;
    if (accepted_) {
      // Accepted: played with input from what is left of the bytes.
      for (int i = 0; i < PLAYED_ITERATIONS && ok; ++i) {
        const uint8_t in = used < size ? data[used + static_cast<size_t>(i) % (size - used)] : 0;
        platform_.keys[KEY_Z] = in & 1;
        platform_.keys[KEY_X] = in >> 1 & 1;
        platform_.keys[KEY_LEFT] = in >> 2 & 1;
        platform_.keys[KEY_RIGHT] = in >> 3 & 1;
        platform_.keys[KEY_UP] = in >> 4 & 1;
        platform_.keys[KEY_DOWN] = in >> 5 & 1;
        platform_.keys[KEY_ESCAPE] = in >> 6 & 1;
        if (!main_loop_body()) break;
        // The checks cost more than the iterations: every CHECK_EVERY-th, and the last.
        if ((i + 1) % CHECK_EVERY != 0 && i + 1 != PLAYED_ITERATIONS) continue;
        if (!check_game_invariants(broken, sizeof broken)) {
          why = "iteration " + std::to_string(i) + " of an accepted record broke " + broken;
          ok = false;
        }
      }
    } else if (refused.empty()) {
      why = "a record was refused without a reason";
      ok = false;
    }
    keep_player_files_unchanged(false);
    pf = previous;
    return ok;
  }

  // Whether the checks accepted the last record, which was then played.
  bool accepted() const { return accepted_; }

 private:
  void seal(Replay& replay) const {
    std::memset(replay.game_version, 0, sizeof replay.game_version);
    std::strncpy(replay.game_version, GAME_VERSION, sizeof replay.game_version - 1);
    replay.date = 0;
    std::memcpy(&replay.difficulty, replay.start_state.data() + offset_of(&g.difficulty),
                sizeof replay.difficulty);
    std::memcpy(&replay.rng_state, replay.start_state.data() + offset_of(&g.rng_state),
                sizeof replay.rng_state);
    // The reader refuses a difficulty outside 0 and 1 before anything else: keep it readable.
    if (replay.difficulty < 0 || replay.difficulty > 1) {
      replay.difficulty = 0;
      std::memcpy(replay.start_state.data() + offset_of(&g.difficulty), &replay.difficulty,
                  sizeof replay.difficulty);
    }
    replay.god = true;
    replay.end = ReplayEnd::RunEnd;
    replay.settings = settings_;
    replay.iterations = PLAYED_ITERATIONS;
    replay.runs = {{PLAYED_ITERATIONS, InputFrame{}}};
    replay.checkpoints.assign(PLAYED_ITERATIONS / REPLAY_CHECKPOINT_INTERVAL, 0);
    replay.start_hash = digest_bytes(replay.start_state.data(), replay.start_state.size());
  }
  static size_t offset_of(const void* field) {
    return static_cast<size_t>(static_cast<const unsigned char*>(field) -
                               reinterpret_cast<const unsigned char*>(&g));
  }

  NullPlatform platform_;
  std::vector<unsigned char> start_;
  ConfigData settings_{};
  bool accepted_ = false;
};
