#include "platform/null_platform.h"

namespace {

// Keyboard keys that the combined word carries, bit by bit (DirectInput codes).
struct KeyBit {
  int code;
  int bit;
};
constexpr KeyBit kKeyboardMap[] = {
    {208, 0}, {80, 0}, {203, 1}, {75, 1}, {205, 2}, {77, 2},  {200, 3}, {72, 3}, {44, 4},
    {45, 5},  {46, 6}, {30, 7},  {31, 8}, {32, 9},  {16, 10}, {17, 11}, {1, 12}, {57, 13},
};

}  // namespace

int NullPlatform::GetPadState(int selector) {
  unsigned word = static_cast<unsigned>(pad_word);
  if (selector == PAD_KEY_AND_1) {
    for (const KeyBit& key : kKeyboardMap)
      if (keys[key.code] != 0) word |= 1u << key.bit;
  }
  return static_cast<int>(word);
}
