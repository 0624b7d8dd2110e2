/*
 * Merges the held keys into the pad word for PAD_KEY_AND_1 only.
 */
#include "platform/null_platform.h"

#include "platform/keyboard_word.h"

int NullPlatform::GetPadState(int selector) {
  if (selector == PAD_KEY_AND_1) return pad_word | keyboard_pad_word(keys);
  return pad_word;
}
