// Play and scene state of the shell: scene code, clocks, input counters, sound requests and the
// random generator.
#pragma once

#include <cstdint>

#include "platform/key_codes.h"

constexpr int SE_REQUEST_COUNT = 100;

struct ShellState {
  int func_state;
  int quit_request;
  int global_frame;
  int stage_frame;
  int title_music_started;
  int load_frame;
  int key_hold[KEY_COUNT];
  int pad_hold[PAD_BITS];
  int se_request[SE_REQUEST_COUNT];
  int bgm_state;
  uint64_t rng_state;
};

class StateCheck;
// Checks this part of the game record against the rules (shared/shell_state_check.cpp).
void check_shell_state(const ShellState& s, StateCheck& c);
