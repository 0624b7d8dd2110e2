#include "platform/key_names.h"

#include <cstring>

#include "platform/key_codes.h"

namespace {

struct KeyName {
  unsigned char code;
  const char* name;
};

// The keys of an ordinary keyboard. The rest of the table (media, power and system keys) is
// often taken by the desktop before the game sees it, so those are never offered for binding;
// nor are the lock keys (Caps, Num and Scroll Lock), whose state stays down after a press.
constexpr KeyName KEY_NAMES[] = {
    {KEY_ESCAPE, "Escape"},
    {0x02, "1"},
    {0x03, "2"},
    {0x04, "3"},
    {0x05, "4"},
    {0x06, "5"},
    {0x07, "6"},
    {0x08, "7"},
    {0x09, "8"},
    {0x0A, "9"},
    {0x0B, "0"},
    {0x0C, "Minus"},
    {0x0D, "Equals"},
    {0x0E, "Backspace"},
    {0x0F, "Tab"},
    {KEY_Q, "Q"},
    {KEY_W, "W"},
    {0x12, "E"},
    {0x13, "R"},
    {0x14, "T"},
    {0x15, "Y"},
    {0x16, "U"},
    {0x17, "I"},
    {0x18, "O"},
    {0x19, "P"},
    {0x1A, "LeftBracket"},
    {0x1B, "RightBracket"},
    {0x1C, "Return"},
    {0x1D, "LCtrl"},
    {KEY_A, "A"},
    {KEY_S, "S"},
    {KEY_D, "D"},
    {0x21, "F"},
    {0x22, "G"},
    {0x23, "H"},
    {0x24, "J"},
    {0x25, "K"},
    {0x26, "L"},
    {0x27, "Semicolon"},
    {0x28, "Apostrophe"},
    {0x29, "Grave"},
    {KEY_LSHIFT, "LShift"},
    {0x2B, "Backslash"},
    {KEY_Z, "Z"},
    {KEY_X, "X"},
    {KEY_C, "C"},
    {0x2F, "V"},
    {0x30, "B"},
    {0x31, "N"},
    {0x32, "M"},
    {0x33, "Comma"},
    {0x34, "Period"},
    {0x35, "Slash"},
    {0x36, "RShift"},
    {0x37, "KeypadMultiply"},
    {0x38, "LAlt"},
    {KEY_SPACE, "Space"},
    {0x3B, "F1"},
    {0x3C, "F2"},
    {0x3D, "F3"},
    {0x3E, "F4"},
    {0x3F, "F5"},
    {0x40, "F6"},
    {0x41, "F7"},
    {0x42, "F8"},
    {0x43, "F9"},
    {0x44, "F10"},
    {0x47, "Keypad7"},
    {KEY_NUMPAD_8, "Keypad8"},
    {0x49, "Keypad9"},
    {0x4A, "KeypadMinus"},
    {KEY_NUMPAD_4, "Keypad4"},
    {0x4C, "Keypad5"},
    {KEY_NUMPAD_6, "Keypad6"},
    {0x4E, "KeypadPlus"},
    {0x4F, "Keypad1"},
    {KEY_NUMPAD_2, "Keypad2"},
    {0x51, "Keypad3"},
    {0x52, "Keypad0"},
    {0x53, "KeypadPeriod"},
    {0x9C, "KeypadEnter"},
    {0x9D, "RCtrl"},
    {0xB5, "KeypadDivide"},
    {0xB8, "RAlt"},
    {0xC7, "Home"},
    {KEY_UP, "Up"},
    {0xC9, "PageUp"},
    {KEY_LEFT, "Left"},
    {KEY_RIGHT, "Right"},
    {0xCF, "End"},
    {KEY_DOWN, "Down"},
    {0xD1, "PageDown"},
    {0xD2, "Insert"},
    {0xD3, "Delete"},
};

}  // namespace

const char* key_name(int code) {
  for (const KeyName& key : KEY_NAMES)
    if (key.code == code) return key.name;
  return nullptr;
}

int key_code_by_name(const char* name) {
  if (name == nullptr) return 0;
  for (const KeyName& key : KEY_NAMES)
    if (std::strcmp(key.name, name) == 0) return key.code;
  return 0;
}
