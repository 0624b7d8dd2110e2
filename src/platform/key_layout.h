// The player's keyboard: which key does each of the eight actions. The game itself reads the
// keys it has always read (arrows, Z, X, Left Shift, Escape); the platform lays the player's keys
// onto those in play, so play, replays and the runner's scripts stay the same whatever is bound.
#pragma once

enum KeyAction {
  ACTION_UP,
  ACTION_DOWN,
  ACTION_LEFT,
  ACTION_RIGHT,
  ACTION_SHOT,
  ACTION_BOMB,
  ACTION_SLOW,
  ACTION_PAUSE,
  KEY_ACTIONS
};

struct KeyLayout {
  unsigned char key[KEY_ACTIONS];  // codes of the 256-entry key table
  bool operator==(const KeyLayout& o) const;
  bool operator!=(const KeyLayout& o) const { return !(*this == o); }
};

// The game's own keys: every action on the key the game reads for it.
KeyLayout default_key_layout();
// The key the game reads for `action` (its place in the default layout).
int game_key_of(int action);

// True when every action has a bindable key (key_names.h) and no key does two actions.
bool key_layout_valid(const KeyLayout& layout);

enum class BindResult {
  UNCHANGED,  // the action already had that key
  SET,
  SWAPPED,  // the key did another action, which takes this action's old key
  REFUSED,  // not a key a player may bind
};
// Gives `action` the key `code`; `other` receives the action that swapped, when one did.
BindResult bind_key(KeyLayout& layout, int action, int code, int* other = nullptr);

// The key table the game reads, from the physical one. In play each action's game key is down
// exactly when the player's key for it is, and a bound key stands for nothing else. In the menus
// the arrows, Z, X and Escape always keep their own meaning, whatever is bound, so nobody can lock
// themselves out; the player's other keys act there too.
void lay_out_keys(const KeyLayout& layout, bool playing, const char* physical, char* game);
