// Input hold counters.
#pragma once

#include "platform/key_codes.h"

// Advances key_hold (all 256) and then pad_hold (bits 0..27) from the platform's state.
void sample_input();

// The pad-1-alone word with `bit` tested, as the play logic does at the moment of a test.
bool pad_bit_held(int bit);
