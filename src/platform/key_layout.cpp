/*
 * Keeps which physical key stands for each action and rewrites the key table to match.
 * default_key_layout gives the starting layout, bind_key changes it one action at a time, and
 * lay_out_keys turns the physical keys into the fixed GAME_KEYS that the game reads. Action
 * numbers index both GAME_KEYS and the layout, so their order must agree.
 */
#include "platform/key_layout.h"

#include <cstring>

#include "platform/key_codes.h"
#include "platform/key_names.h"

namespace {

constexpr unsigned char GAME_KEYS[KEY_ACTIONS] = {KEY_UP, KEY_DOWN, KEY_LEFT,   KEY_RIGHT,
                                                  KEY_Z,  KEY_X,    KEY_LSHIFT, KEY_ESCAPE};

// The menus' own keys: always themselves outside play.
bool menu_key(int code) {
  return code == KEY_UP || code == KEY_DOWN || code == KEY_LEFT || code == KEY_RIGHT ||
         code == KEY_Z || code == KEY_X || code == KEY_ESCAPE;
}

}  // namespace

bool KeyLayout::operator==(const KeyLayout& o) const {
  return std::memcmp(key, o.key, sizeof key) == 0;
}

KeyLayout default_key_layout() {
  KeyLayout layout{};
  std::memcpy(layout.key, GAME_KEYS, sizeof layout.key);
  return layout;
}

int game_key_of(int action) {
  return action >= 0 && action < KEY_ACTIONS ? GAME_KEYS[action] : 0;
}

bool key_layout_valid(const KeyLayout& layout) {
  for (int a = 0; a < KEY_ACTIONS; ++a) {
    if (key_name(layout.key[a]) == nullptr) return false;
    for (int b = 0; b < a; ++b)
      if (layout.key[a] == layout.key[b]) return false;
  }
  return true;
}

// A key already held by another action is exchanged, so a layout without duplicates stays so. From
// the default, binding action 4 to X gives action 5 the Z key and sets `other` to 5. `other` is
// written only on a swap.
BindResult bind_key(KeyLayout& layout, int action, int code, int* other) {
  if (action < 0 || action >= KEY_ACTIONS || key_name(code) == nullptr) return BindResult::REFUSED;
  if (layout.key[action] == code) return BindResult::UNCHANGED;
  for (int a = 0; a < KEY_ACTIONS; ++a) {
    if (a == action || layout.key[a] != code) continue;
    layout.key[a] = layout.key[action];
    layout.key[action] = static_cast<unsigned char>(code);
    if (other != nullptr) *other = a;
    return BindResult::SWAPPED;
  }
  layout.key[action] = static_cast<unsigned char>(code);
  return BindResult::SET;
}

void lay_out_keys(const KeyLayout& layout, bool playing, const char* physical, char* game) {
  std::memcpy(game, physical, KEY_COUNT);
  if (playing) {
    for (int a = 0; a < KEY_ACTIONS; ++a) {
      game[GAME_KEYS[a]] = 0;
      game[layout.key[a]] = 0;
    }
    // Runs after all the clearing and reads `physical`, so exchanged keys work: with X on action 4
    // and Z on action 5, pressing X sets only Z.
    for (int a = 0; a < KEY_ACTIONS; ++a)
      if (physical[layout.key[a]] != 0) game[GAME_KEYS[a]] = 1;
    return;
  }
  // A key bound to an action stands for that action's key alone, as in play.
  for (int a = 0; a < KEY_ACTIONS; ++a) {
    const int key = layout.key[a];
    if (!menu_key(key) && key != GAME_KEYS[a]) game[key] = 0;
  }
  // A separate pass, since the clearing above could wipe a key just set: with A on action 6 and
  // left Shift on action 7, A must still press Shift.
  for (int a = 0; a < KEY_ACTIONS; ++a) {
    const int key = layout.key[a];
    if (!menu_key(key) && physical[key] != 0) game[GAME_KEYS[a]] = 1;
  }
}
