// Keyboard and joypads. Keys are reported in the game's scan-code table (the codes the
// settings and the fixed keys use); pads come through SDL's game-controller API and may be
// plugged in and out while the game runs.
#include <algorithm>
#include <cstring>

#include "platform/key_codes.h"
#include "platform/keyboard_word.h"
#include "platform/sdl/sdl_backend.h"

namespace {

struct KeyCode {
  SDL_Scancode scancode;
  unsigned char code;
};

// Every SDL scancode that has a code in the table; the others are not reported. The keys the game
// itself names use those names; the rest only matter as keys a player may assign.
constexpr KeyCode KEY_CODES[] = {
    {SDL_SCANCODE_ESCAPE, KEY_ESCAPE},
    {SDL_SCANCODE_1, 0x02},
    {SDL_SCANCODE_2, 0x03},
    {SDL_SCANCODE_3, 0x04},
    {SDL_SCANCODE_4, 0x05},
    {SDL_SCANCODE_5, 0x06},
    {SDL_SCANCODE_6, 0x07},
    {SDL_SCANCODE_7, 0x08},
    {SDL_SCANCODE_8, 0x09},
    {SDL_SCANCODE_9, 0x0A},
    {SDL_SCANCODE_0, 0x0B},
    {SDL_SCANCODE_MINUS, 0x0C},
    {SDL_SCANCODE_EQUALS, 0x0D},
    {SDL_SCANCODE_BACKSPACE, 0x0E},
    {SDL_SCANCODE_TAB, 0x0F},
    {SDL_SCANCODE_Q, KEY_Q},
    {SDL_SCANCODE_W, KEY_W},
    {SDL_SCANCODE_E, 0x12},
    {SDL_SCANCODE_R, 0x13},
    {SDL_SCANCODE_T, 0x14},
    {SDL_SCANCODE_Y, 0x15},
    {SDL_SCANCODE_U, 0x16},
    {SDL_SCANCODE_I, 0x17},
    {SDL_SCANCODE_O, 0x18},
    {SDL_SCANCODE_P, 0x19},
    {SDL_SCANCODE_LEFTBRACKET, 0x1A},
    {SDL_SCANCODE_RIGHTBRACKET, 0x1B},
    {SDL_SCANCODE_RETURN, 0x1C},
    {SDL_SCANCODE_LCTRL, 0x1D},
    {SDL_SCANCODE_A, KEY_A},
    {SDL_SCANCODE_S, KEY_S},
    {SDL_SCANCODE_D, KEY_D},
    {SDL_SCANCODE_F, 0x21},
    {SDL_SCANCODE_G, 0x22},
    {SDL_SCANCODE_H, 0x23},
    {SDL_SCANCODE_J, 0x24},
    {SDL_SCANCODE_K, 0x25},
    {SDL_SCANCODE_L, 0x26},
    {SDL_SCANCODE_SEMICOLON, 0x27},
    {SDL_SCANCODE_APOSTROPHE, 0x28},
    {SDL_SCANCODE_GRAVE, 0x29},
    {SDL_SCANCODE_LSHIFT, KEY_LSHIFT},
    {SDL_SCANCODE_BACKSLASH, 0x2B},
    {SDL_SCANCODE_NONUSHASH, 0x2B},
    {SDL_SCANCODE_Z, KEY_Z},
    {SDL_SCANCODE_X, KEY_X},
    {SDL_SCANCODE_C, KEY_C},
    {SDL_SCANCODE_V, 0x2F},
    {SDL_SCANCODE_B, 0x30},
    {SDL_SCANCODE_N, 0x31},
    {SDL_SCANCODE_M, 0x32},
    {SDL_SCANCODE_COMMA, 0x33},
    {SDL_SCANCODE_PERIOD, 0x34},
    {SDL_SCANCODE_SLASH, 0x35},
    {SDL_SCANCODE_RSHIFT, 0x36},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37},
    {SDL_SCANCODE_LALT, 0x38},
    {SDL_SCANCODE_SPACE, KEY_SPACE},
    {SDL_SCANCODE_CAPSLOCK, 0x3A},
    {SDL_SCANCODE_F1, 0x3B},
    {SDL_SCANCODE_F2, 0x3C},
    {SDL_SCANCODE_F3, 0x3D},
    {SDL_SCANCODE_F4, 0x3E},
    {SDL_SCANCODE_F5, 0x3F},
    {SDL_SCANCODE_F6, 0x40},
    {SDL_SCANCODE_F7, 0x41},
    {SDL_SCANCODE_F8, 0x42},
    {SDL_SCANCODE_F9, 0x43},
    {SDL_SCANCODE_F10, 0x44},
    {SDL_SCANCODE_NUMLOCKCLEAR, 0x45},
    {SDL_SCANCODE_SCROLLLOCK, 0x46},
    {SDL_SCANCODE_KP_7, 0x47},
    {SDL_SCANCODE_KP_8, KEY_NUMPAD_8},
    {SDL_SCANCODE_KP_9, 0x49},
    {SDL_SCANCODE_KP_MINUS, 0x4A},
    {SDL_SCANCODE_KP_4, KEY_NUMPAD_4},
    {SDL_SCANCODE_KP_5, 0x4C},
    {SDL_SCANCODE_KP_6, KEY_NUMPAD_6},
    {SDL_SCANCODE_KP_PLUS, 0x4E},
    {SDL_SCANCODE_KP_1, 0x4F},
    {SDL_SCANCODE_KP_2, KEY_NUMPAD_2},
    {SDL_SCANCODE_KP_3, 0x51},
    {SDL_SCANCODE_KP_0, 0x52},
    {SDL_SCANCODE_KP_PERIOD, 0x53},
    {SDL_SCANCODE_NONUSBACKSLASH, 0x56},
    // F11 (0x57) and F12 (0x58) are kept by the platform for fullscreen and screenshots.
    {SDL_SCANCODE_F13, 0x64},
    {SDL_SCANCODE_F14, 0x65},
    {SDL_SCANCODE_F15, 0x66},
    {SDL_SCANCODE_INTERNATIONAL2, 0x70},
    {SDL_SCANCODE_INTERNATIONAL1, 0x73},
    {SDL_SCANCODE_INTERNATIONAL4, 0x79},
    {SDL_SCANCODE_INTERNATIONAL5, 0x7B},
    {SDL_SCANCODE_INTERNATIONAL3, 0x7D},
    {SDL_SCANCODE_KP_EQUALS, 0x8D},
    {SDL_SCANCODE_AUDIOPREV, 0x90},
    {SDL_SCANCODE_STOP, 0x95},
    {SDL_SCANCODE_AUDIONEXT, 0x99},
    {SDL_SCANCODE_KP_ENTER, 0x9C},
    {SDL_SCANCODE_RCTRL, 0x9D},
    {SDL_SCANCODE_AUDIOMUTE, 0xA0},
    {SDL_SCANCODE_CALCULATOR, 0xA1},
    {SDL_SCANCODE_AUDIOPLAY, 0xA2},
    {SDL_SCANCODE_AUDIOSTOP, 0xA4},
    {SDL_SCANCODE_VOLUMEDOWN, 0xAE},
    {SDL_SCANCODE_VOLUMEUP, 0xB0},
    {SDL_SCANCODE_AC_HOME, 0xB2},
    {SDL_SCANCODE_KP_COMMA, 0xB3},
    {SDL_SCANCODE_KP_DIVIDE, 0xB5},
    {SDL_SCANCODE_PRINTSCREEN, 0xB7},
    {SDL_SCANCODE_SYSREQ, 0xB7},
    {SDL_SCANCODE_RALT, 0xB8},
    {SDL_SCANCODE_PAUSE, 0xC5},
    {SDL_SCANCODE_HOME, 0xC7},
    {SDL_SCANCODE_UP, KEY_UP},
    {SDL_SCANCODE_PAGEUP, 0xC9},
    {SDL_SCANCODE_LEFT, KEY_LEFT},
    {SDL_SCANCODE_RIGHT, KEY_RIGHT},
    {SDL_SCANCODE_END, 0xCF},
    {SDL_SCANCODE_DOWN, KEY_DOWN},
    {SDL_SCANCODE_PAGEDOWN, 0xD1},
    {SDL_SCANCODE_INSERT, 0xD2},
    {SDL_SCANCODE_DELETE, 0xD3},
    {SDL_SCANCODE_LGUI, 0xDB},
    {SDL_SCANCODE_RGUI, 0xDC},
    {SDL_SCANCODE_APPLICATION, 0xDD},
    {SDL_SCANCODE_MENU, 0xDD},
    {SDL_SCANCODE_POWER, 0xDE},
    {SDL_SCANCODE_SLEEP, 0xDF},
    {SDL_SCANCODE_AC_SEARCH, 0xE5},
    {SDL_SCANCODE_AC_BOOKMARKS, 0xE6},
    {SDL_SCANCODE_AC_REFRESH, 0xE7},
    {SDL_SCANCODE_AC_STOP, 0xE8},
    {SDL_SCANCODE_AC_FORWARD, 0xE9},
    {SDL_SCANCODE_AC_BACK, 0xEA},
    {SDL_SCANCODE_COMPUTER, 0xEB},
    {SDL_SCANCODE_MAIL, 0xEC},
    {SDL_SCANCODE_MEDIASELECT, 0xED},
};

struct PadButton {
  SDL_GameControllerButton button;
  const char* name;  // as the common pads print it on the button
};

// Pad buttons from FIRST_BUTTON_BIT up, ordered so the default assignment (shot on button 0, bomb
// on 1, slow on 4, pause on 9) lands on the face buttons, the left shoulder and Start.
constexpr PadButton PAD_BUTTONS[] = {
    {SDL_CONTROLLER_BUTTON_A, "A"},
    {SDL_CONTROLLER_BUTTON_B, "B"},
    {SDL_CONTROLLER_BUTTON_X, "X"},
    {SDL_CONTROLLER_BUTTON_Y, "Y"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "LB"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "RB"},
    {SDL_CONTROLLER_BUTTON_INVALID, "LT"},  // the triggers, below
    {SDL_CONTROLLER_BUTTON_INVALID, "RT"},
    {SDL_CONTROLLER_BUTTON_BACK, "Back"},
    {SDL_CONTROLLER_BUTTON_START, "Start"},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, "LS"},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "RS"},
    {SDL_CONTROLLER_BUTTON_GUIDE, "Guide"},
    {SDL_CONTROLLER_BUTTON_MISC1, "Share"},
    {SDL_CONTROLLER_BUTTON_PADDLE1, "P1"},
    {SDL_CONTROLLER_BUTTON_PADDLE2, "P2"},
    {SDL_CONTROLLER_BUTTON_PADDLE3, "P3"},
    {SDL_CONTROLLER_BUTTON_PADDLE4, "P4"},
    {SDL_CONTROLLER_BUTTON_TOUCHPAD, "Touchpad"},
};
constexpr int PAD_BUTTON_COUNT = sizeof PAD_BUTTONS / sizeof PAD_BUTTONS[0];
constexpr int LEFT_TRIGGER_BIT = FIRST_BUTTON_BIT + 6;
constexpr int RIGHT_TRIGGER_BIT = FIRST_BUTTON_BIT + 7;
constexpr int STICK_TRAVEL = 32767;
constexpr Sint16 TRIGGER_THRESHOLD = 16384;
constexpr int MAX_VIBRATION_POWER = 1000;

}  // namespace

int key_code_of(SDL_Scancode scancode) {
  for (const KeyCode& key : KEY_CODES)
    if (key.scancode == scancode) return key.code;
  return 0;
}

void SdlPlatform::read_keys(char* keys) const {
  char physical[KEY_COUNT] = {};
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  for (const KeyCode& key : KEY_CODES) {
    if (key.scancode >= count || state[key.scancode] == 0) continue;
    const bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
    if (enter && input_.enter_kept) continue;  // it switched fullscreen with Alt
    physical[key.code] = 1;
  }
  lay_out_keys(input_.layout, playing_, physical, keys);
}

void SdlPlatform::SetKeyLayout(const KeyLayout& layout) {
  if (key_layout_valid(layout)) input_.layout = layout;
}

void SdlPlatform::SetStickDeadZone(int percent) {
  const int clamped = percent < 0 ? 0 : percent > 100 ? 100 : percent;
  input_.stick_threshold = std::max(1, clamped * STICK_TRAVEL / 100);
}

const char* SdlPlatform::PadButtonName(int bit) {
  const int index = bit - FIRST_BUTTON_BIT;
  if (headless() || input_.pads[0] == nullptr || index < 0 || index >= PAD_BUTTON_COUNT)
    return nullptr;
  return PAD_BUTTONS[index].name;
}

int SdlPlatform::GetAllKeyStates(char* keys) {
  if (keys == nullptr) return -1;
  if (headless() || !ready()) {
    std::memcpy(keys, input_.injected_keys, sizeof input_.injected_keys);
    return 0;
  }
  read_keys(keys);
  // The window lost the focus: Escape reads as pressed for one sample, so a play in progress
  // pauses exactly as if the player had pressed it, and a replay of this input pauses too. Only
  // the play scene's pause check reads Escape's own counter; the combined word (GetPadState) is
  // left alone, so a button being assigned never sees it. After a sample with Escape down, one
  // sample reads it up first, so that the press is a fresh one.
  if (input_.focus_pause) {
    if (input_.escape_was_down) {
      keys[KEY_ESCAPE] = 0;
    } else {
      keys[KEY_ESCAPE] = 1;
      input_.focus_pause = false;
    }
  }
  input_.escape_was_down = keys[KEY_ESCAPE] != 0;
  return 0;
}

int SdlPlatform::pad_word() const {
  if (headless()) return input_.injected_pad;
  SDL_GameController* pad = input_.pads[0];
  if (pad == nullptr) return 0;
  int word = 0;
  const Sint16 x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
  const Sint16 y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
  auto held = [pad](SDL_GameControllerButton button) {
    return SDL_GameControllerGetButton(pad, button) != 0;
  };
  // The stick counts as a direction once it leans past the dead zone.
  const int lean = input_.stick_threshold;
  if (held(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || y >= lean) word |= 1 << PAD_BIT_DOWN;
  if (held(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || x <= -lean) word |= 1 << PAD_BIT_LEFT;
  if (held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || x >= lean) word |= 1 << PAD_BIT_RIGHT;
  if (held(SDL_CONTROLLER_BUTTON_DPAD_UP) || y <= -lean) word |= 1 << PAD_BIT_UP;
  int bit = FIRST_BUTTON_BIT;
  for (const PadButton& button : PAD_BUTTONS) {
    if (button.button != SDL_CONTROLLER_BUTTON_INVALID && held(button.button)) word |= 1 << bit;
    ++bit;
  }
  if (SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT) >= TRIGGER_THRESHOLD)
    word |= 1 << LEFT_TRIGGER_BIT;
  if (SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) >= TRIGGER_THRESHOLD)
    word |= 1 << RIGHT_TRIGGER_BIT;
  return word;
}

int SdlPlatform::GetPadState(int selector) {
  if (selector == PAD_1) return pad_word();
  if (selector == PAD_KEY_AND_1) {
    char keys[KEY_COUNT];
    if (headless() || !ready())
      GetAllKeyStates(keys);
    else
      read_keys(keys);
    return pad_word() | keyboard_pad_word(keys);
  }
  return 0;
}

int SdlPlatform::StartPadVibration(int pad, int power, int ms) {
  if ((pad != PAD_1 && pad != PAD_KEY_AND_1) || headless()) return -1;
  SDL_GameController* controller = input_.pads[0];
  if (controller == nullptr || ms <= 0) return -1;
  const int clamped = power < 0 ? 0 : power > MAX_VIBRATION_POWER ? MAX_VIBRATION_POWER : power;
  const Uint16 strength = static_cast<Uint16>(clamped * 0xFFFF / MAX_VIBRATION_POWER);
  return SDL_GameControllerRumble(controller, strength, strength, static_cast<Uint32>(ms)) == 0
             ? 0
             : -1;
}

// Pad 1 is the first connected pad; when it is unplugged the next one moves up.
void SdlPlatform::pad_added(int device_index) {
  if (!SDL_IsGameController(device_index)) return;
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
  for (SDL_GameController* pad : input_.pads)
    if (pad != nullptr && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id) return;
  for (SDL_GameController*& slot : input_.pads) {
    if (slot == nullptr) {
      slot = SDL_GameControllerOpen(device_index);
      return;
    }
  }
}

void SdlPlatform::pad_removed(SDL_JoystickID id) {
  for (int i = 0; i < MAX_PADS; ++i) {
    SDL_GameController* pad = input_.pads[i];
    if (pad == nullptr || SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) != id)
      continue;
    SDL_GameControllerClose(pad);
    for (int j = i; j + 1 < MAX_PADS; ++j) input_.pads[j] = input_.pads[j + 1];
    input_.pads[MAX_PADS - 1] = nullptr;
    return;
  }
}

void SdlPlatform::close_pads() {
  for (SDL_GameController*& pad : input_.pads) {
    if (pad != nullptr) SDL_GameControllerClose(pad);
    pad = nullptr;
  }
}
