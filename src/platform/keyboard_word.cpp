#include "platform/keyboard_word.h"

#include "platform/key_codes.h"

namespace {

// The keyboard half of the combined input word: each bit with the keys that set it.
struct KeyBit {
  int bit;
  unsigned char codes[2];
};

constexpr KeyBit KEYBOARD_BITS[] = {
    {PAD_BIT_DOWN, {KEY_DOWN, KEY_NUMPAD_2}},
    {PAD_BIT_LEFT, {KEY_LEFT, KEY_NUMPAD_4}},
    {PAD_BIT_RIGHT, {KEY_RIGHT, KEY_NUMPAD_6}},
    {PAD_BIT_UP, {KEY_UP, KEY_NUMPAD_8}},
    {4, {KEY_Z, 0}},
    {5, {KEY_X, 0}},
    {6, {KEY_C, 0}},
    {7, {KEY_A, 0}},
    {8, {KEY_S, 0}},
    {9, {KEY_D, 0}},
    {10, {KEY_Q, 0}},
    {11, {KEY_W, 0}},
    {12, {KEY_ESCAPE, 0}},
    {13, {KEY_SPACE, 0}},
};

}  // namespace

int keyboard_pad_word(const char* keys) {
  int word = 0;
  for (const KeyBit& key : KEYBOARD_BITS)
    for (unsigned char code : key.codes)
      if (code != 0 && keys[code] != 0) word |= 1 << key.bit;
  return word;
}
