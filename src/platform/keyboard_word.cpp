#include "platform/keyboard_word.h"

#include "platform/key_codes.h"

namespace {

// The keyboard half of the combined input word: each direction with the keys that set it.
struct KeyBit {
  int bit;
  unsigned char codes[2];
};

constexpr KeyBit KEYBOARD_DIRECTIONS[] = {
    {PAD_BIT_DOWN, {KEY_DOWN, KEY_NUMPAD_2}},
    {PAD_BIT_LEFT, {KEY_LEFT, KEY_NUMPAD_4}},
    {PAD_BIT_RIGHT, {KEY_RIGHT, KEY_NUMPAD_6}},
    {PAD_BIT_UP, {KEY_UP, KEY_NUMPAD_8}},
};

// The keys of the buttons in order: the first sets FIRST_BUTTON_BIT, the next the bit above.
constexpr unsigned char KEYBOARD_BUTTONS[] = {KEY_Z, KEY_X, KEY_C, KEY_A,      KEY_S,
                                              KEY_D, KEY_Q, KEY_W, KEY_ESCAPE, KEY_SPACE};
static_assert(FIRST_BUTTON_BIT + sizeof KEYBOARD_BUTTONS <= PAD_BITS);

}  // namespace

int keyboard_pad_word(const char* keys) {
  int word = 0;
  for (const KeyBit& key : KEYBOARD_DIRECTIONS)
    for (unsigned char code : key.codes)
      if (keys[code] != 0) word |= 1 << key.bit;
  int bit = FIRST_BUTTON_BIT;
  for (unsigned char code : KEYBOARD_BUTTONS) {
    if (keys[code] != 0) word |= 1 << bit;
    ++bit;
  }
  return word;
}
