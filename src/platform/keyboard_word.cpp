#include "platform/keyboard_word.h"

namespace {

// The keyboard half of the combined input word: each bit with the keys that set it.
struct KeyBit {
  int bit;
  unsigned char codes[2];
};

constexpr KeyBit KEYBOARD_BITS[] = {
    {0, {0xD0, 0x50}},  // Down arrow, numeric-pad 2
    {1, {0xCB, 0x4B}},  // Left arrow, numeric-pad 4
    {2, {0xCD, 0x4D}},  // Right arrow, numeric-pad 6
    {3, {0xC8, 0x48}},  // Up arrow, numeric-pad 8
    {4, {0x2C, 0}},     // Z
    {5, {0x2D, 0}},     // X
    {6, {0x2E, 0}},     // C
    {7, {0x1E, 0}},     // A
    {8, {0x1F, 0}},     // S
    {9, {0x20, 0}},     // D
    {10, {0x10, 0}},    // Q
    {11, {0x11, 0}},    // W
    {12, {0x01, 0}},    // Escape
    {13, {0x39, 0}},    // Space
};

}  // namespace

int keyboard_pad_word(const char* keys) {
  int word = 0;
  for (const KeyBit& key : KEYBOARD_BITS)
    for (unsigned char code : key.codes)
      if (code != 0 && keys[code] != 0) word |= 1 << key.bit;
  return word;
}
