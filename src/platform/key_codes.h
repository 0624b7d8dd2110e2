// The keyboard keys the game names, as indexes of the key table the platform fills (DirectInput
// scan codes), and the bits of the input word: the four directions, then the buttons.
#pragma once

// Entries of the key table.
constexpr int KEY_COUNT = 256;
// Bits of the input word.
constexpr int PAD_BITS = 28;

constexpr int KEY_ESCAPE = 0x01;
constexpr int KEY_Q = 0x10;
constexpr int KEY_W = 0x11;
constexpr int KEY_A = 0x1E;
constexpr int KEY_S = 0x1F;
constexpr int KEY_D = 0x20;
constexpr int KEY_LSHIFT = 0x2A;
constexpr int KEY_Z = 0x2C;
constexpr int KEY_X = 0x2D;
constexpr int KEY_C = 0x2E;
constexpr int KEY_SPACE = 0x39;
constexpr int KEY_NUMPAD_8 = 0x48;
constexpr int KEY_NUMPAD_4 = 0x4B;
constexpr int KEY_NUMPAD_6 = 0x4D;
constexpr int KEY_NUMPAD_2 = 0x50;
constexpr int KEY_UP = 0xC8;
constexpr int KEY_LEFT = 0xCB;
constexpr int KEY_RIGHT = 0xCD;
constexpr int KEY_DOWN = 0xD0;

constexpr int PAD_BIT_DOWN = 0;
constexpr int PAD_BIT_LEFT = 1;
constexpr int PAD_BIT_RIGHT = 2;
constexpr int PAD_BIT_UP = 3;
// The buttons are the bits above the four directions: button n is bit FIRST_BUTTON_BIT + n.
constexpr int FIRST_BUTTON_BIT = 4;
