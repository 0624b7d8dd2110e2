// Keyboard scan codes and the input word.
#include <gtest/gtest.h>

#include "platform/keyboard_word.h"
#include "platform/sdl/sdl_backend.h"

namespace {

TEST(KeyCodes, SdlScancodesMapToTheGamesKeyTable) {
  struct Case {
    SDL_Scancode scancode;
    int code;
  } cases[] = {
      {SDL_SCANCODE_ESCAPE, 1},
      {SDL_SCANCODE_LSHIFT, 42},
      {SDL_SCANCODE_Z, 44},
      {SDL_SCANCODE_X, 45},
      {SDL_SCANCODE_UP, 200},
      {SDL_SCANCODE_LEFT, 203},
      {SDL_SCANCODE_RIGHT, 205},
      {SDL_SCANCODE_DOWN, 208},
      {SDL_SCANCODE_SPACE, 57},
      {SDL_SCANCODE_KP_2, 80},
      {SDL_SCANCODE_KP_8, 72},
      {SDL_SCANCODE_RETURN, 28},
      {SDL_SCANCODE_KP_ENTER, 156},
      {SDL_SCANCODE_RCTRL, 157},
      {SDL_SCANCODE_F10, 68},
      {SDL_SCANCODE_A, 30},
      {SDL_SCANCODE_Q, 16},
      {SDL_SCANCODE_1, 2},
      {SDL_SCANCODE_UNKNOWN, 0},
      {SDL_SCANCODE_F24, 0},
      // Fullscreen and screenshots belong to the platform: never in the game's table.
      {SDL_SCANCODE_F11, 0},
      {SDL_SCANCODE_F12, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(key_code_of(c.scancode), c.code) << c.scancode;
}

TEST(KeyCodes, NoTwoDistinctKeysShareACodeUnlessTheyAreAliases) {
  // The non-US hash key sits where the backslash key is on other layouts, so they share; no
  // other letters, digits, arrows or numeric-pad keys may.
  int owner[KEY_COUNT] = {};
  for (int s = SDL_SCANCODE_A; s <= SDL_SCANCODE_KP_PERIOD; ++s) {
    if (s == SDL_SCANCODE_NONUSHASH) continue;
    const int code = key_code_of(static_cast<SDL_Scancode>(s));
    if (code == 0) continue;
    EXPECT_EQ(owner[code], 0) << "scancodes " << owner[code] << " and " << s << " share " << code;
    owner[code] = s;
  }
}

TEST(InputWord, KeyboardSetsTheBitsOfItsTable) {
  struct Case {
    int code;
    int bit;
  } cases[] = {
      {208, 0}, {80, 0}, {203, 1}, {75, 1}, {205, 2}, {77, 2},  {200, 3}, {72, 3}, {44, 4},
      {45, 5},  {46, 6}, {30, 7},  {31, 8}, {32, 9},  {16, 10}, {17, 11}, {1, 12}, {57, 13},
  };
  for (const Case& c : cases) {
    char keys[KEY_COUNT] = {};
    keys[c.code] = 1;
    EXPECT_EQ(keyboard_pad_word(keys), 1 << c.bit) << "code " << c.code;
  }
  char none[KEY_COUNT] = {};
  none[42] = 1;  // Left Shift is a fixed key, not part of the word
  EXPECT_EQ(keyboard_pad_word(none), 0);
}

TEST(InputWord, PadAloneOrCombinedWithTheKeyboard) {
  std::unique_ptr<Platform> platform = create_sdl_platform(SdlMode::Headless);
  ASSERT_EQ(platform->InitLibrary(), 0);
  char keys[KEY_COUNT] = {};
  keys[44] = 1;  // Z: bit 4
  sdl_platform_set_input(platform.get(), keys, 1 << 20 | 1 << 0);
  EXPECT_EQ(platform->GetPadState(PAD_1), 1 << 20 | 1 << 0);
  EXPECT_EQ(platform->GetPadState(PAD_KEY_AND_1), 1 << 20 | 1 << 4 | 1 << 0);
  char read_back[KEY_COUNT] = {};
  EXPECT_EQ(platform->GetAllKeyStates(read_back), 0);
  EXPECT_NE(read_back[44], 0);
  EXPECT_EQ(read_back[45], 0);
  EXPECT_EQ(platform->GetPadState(12345), 0);
  EXPECT_EQ(platform->StartPadVibration(PAD_1, 1000, 200), -1) << "no pad, nothing to shake";
}

}  // namespace
