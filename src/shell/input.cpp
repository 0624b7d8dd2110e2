/*
 * Turns key and pad states into hold counters that grow by one per sample and fall to 0 on
 * release, so 1 means newly pressed.
 */
#include "shell/input.h"

#include "platform/platform.h"
#include "shell/game.h"

void sample_input() {
  char keys[KEY_COUNT] = {};
  pf->GetAllKeyStates(keys);
  for (int code = 0; code < KEY_COUNT; ++code) {
    g.key_hold[code] = keys[code] != 0 ? g.key_hold[code] + 1 : 0;
  }
  const unsigned word = static_cast<unsigned>(pf->GetPadState(PAD_KEY_AND_1));
  unsigned mask = 1;
  for (int bit = 0; bit < PAD_BITS; ++bit) {
    g.pad_hold[bit] = (word & mask) != 0 ? g.pad_hold[bit] + 1 : 0;
    mask = (mask << 1) | (mask >> 31);
  }
}

bool pad_bit_held(int bit) {
  // Shifting a 32-bit word by a negative count or by 32 and more is undefined.
  if (bit < 0 || bit > 31) return false;
  const unsigned word = static_cast<unsigned>(pf->GetPadState(PAD_1));
  return (word >> bit) & 1u;
}
