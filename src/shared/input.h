// Input hold counters.
#pragma once

#include <cstdint>

#include "platform/key_codes.h"

// Everything the game reads from the platform's input in one iteration; replays hold one of these
// per iteration.
struct InputFrame {
  uint32_t keys[8];       // bit (code % 32) of keys[code / 32]: scan code `code` is down
  uint32_t pad_combined;  // the PAD_KEY_AND_1 word
  uint32_t pad1;          // the PAD_1 word
  bool key_down(int code) const { return keys[code >> 5] >> (code & 31) & 1u; }
  void set_key(int code) { keys[code >> 5] |= 1u << (code & 31); }
  bool operator==(const InputFrame& o) const;
  bool operator!=(const InputFrame& o) const { return !(*this == o); }
};

// What the game read last: the keys and combined word of the last sample, the PAD_1 word of the
// last test. Outside the game record; the replay recorder reads it after each iteration.
extern InputFrame input_read;

// While a replay is watched in the game, its recorded input for the iteration stands in for the
// platform's (nullptr otherwise).
extern const InputFrame* replay_input;

// Advances key_hold (every key) and then pad_hold (every bit of the input word) from the
// platform's state.
void sample_input();

// The pad-1-alone word with `bit` tested, as the play logic does at the moment of a test.
bool pad_bit_held(int bit);
