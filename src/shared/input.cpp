/*
 * Takes input from the platform or, while replay_input is set, from the recording, and turns it
 * into hold counts per key and per pad bit, noting in input_read what was read.
 */
#include "shared/input.h"

#include <cstring>

#include "platform/platform.h"
#include "record/game.h"

InputFrame input_read;
const InputFrame* replay_input = nullptr;

bool InputFrame::operator==(const InputFrame& o) const {
  return std::memcmp(keys, o.keys, sizeof keys) == 0 && pad_combined == o.pad_combined &&
         pad1 == o.pad1;
}

void sample_input() {
  char keys[KEY_COUNT] = {};
  if (replay_input != nullptr) {
    for (int code = 0; code < KEY_COUNT; ++code) keys[code] = replay_input->key_down(code);
  } else {
    pf->GetAllKeyStates(keys);
  }
  // set_key only ORs bits in, so without this clearing a released key would still read as down.
  for (uint32_t& word : input_read.keys) word = 0;
  for (int code = 0; code < KEY_COUNT; ++code) {
    if (keys[code] != 0) {
      g.key_hold[code] += 1;
      input_read.set_key(code);
    } else {
      g.key_hold[code] = 0;
    }
  }
  const unsigned word = replay_input != nullptr
                            ? replay_input->pad_combined
                            : static_cast<unsigned>(pf->GetPadState(PAD_KEY_AND_1));
  input_read.pad_combined = word;
  unsigned mask = 1;
  for (int bit = 0; bit < PAD_BITS; ++bit) {
    g.pad_hold[bit] = (word & mask) != 0 ? g.pad_hold[bit] + 1 : 0;
    mask = (mask << 1) | (mask >> 31);
  }
}

bool pad_bit_held(int bit) {
  // Returning here keeps the shift below within the 32-bit word and leaves input_read.pad1 as the
  // last valid test set it.
  if (bit < 0 || bit > 31) return false;
  const unsigned word =
      replay_input != nullptr ? replay_input->pad1 : static_cast<unsigned>(pf->GetPadState(PAD_1));
  input_read.pad1 = word;
  return (word >> bit) & 1u;
}
