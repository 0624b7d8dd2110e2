// Input hold counters and the fixed keyboard keys (DirectInput scan codes).
#pragma once

constexpr int KEY_ESCAPE = 1;
constexpr int KEY_LSHIFT = 42;
constexpr int KEY_Z = 44;
constexpr int KEY_X = 45;
constexpr int KEY_UP = 200;
constexpr int KEY_LEFT = 203;
constexpr int KEY_RIGHT = 205;
constexpr int KEY_DOWN = 208;

// Fixed direction bits of the input word.
constexpr int PAD_BIT_DOWN = 0;
constexpr int PAD_BIT_LEFT = 1;
constexpr int PAD_BIT_RIGHT = 2;
constexpr int PAD_BIT_UP = 3;

// Advances key_hold (all 256) and then pad_hold (bits 0..27) from the platform's state.
void sample_input();

// The pad-1-alone word with `bit` tested, as the play logic does at the moment of a test.
bool pad_bit_held(int bit);
