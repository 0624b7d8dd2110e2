// The keyboard half of the combined input word: which keys (DirectInput codes) set which bit.
#pragma once

// The bits that the keys down in `keys` (KEY_COUNT entries, non-zero while down) set.
int keyboard_pad_word(const char* keys);
