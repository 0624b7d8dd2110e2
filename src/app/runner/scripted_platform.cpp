#include "app/runner/scripted_platform.h"

#include <cstring>

#include "platform/keyboard_word.h"
#include "shell/assets.h"

void ScriptedPlatform::begin_iteration(HeldKeys keys) {
  std::memset(key_table_, 0, sizeof key_table_);
  for (int i = 0; i < SCRIPT_KEY_COUNT; ++i)
    if (keys.keyboard >> i & 1u) key_table_[kScriptKeys[i].scan_code] = 1;
  pad_word_ = static_cast<int>(keys.pad);
  combined_word_ = pad_word_ | keyboard_pad_word(key_table_);
  sounds_.clear();
}

int ScriptedPlatform::GetAllKeyStates(char* keys) {
  std::memcpy(keys, key_table_, sizeof key_table_);
  return 0;
}

int ScriptedPlatform::GetPadState(int selector) {
  if (selector == PAD_1) return pad_word_;
  return selector == PAD_KEY_AND_1 ? combined_word_ : 0;
}

int ScriptedPlatform::PlaySound(int sound, int type, int from_start) {
  if (sound != INVALID_HANDLE) {
    for (int id = 0; id < SE_HANDLE_COUNT; ++id) {
      if (assets.se_handle[id] == sound) {
        sounds_.push_back(id);
        break;
      }
    }
  }
  return inner_->PlaySound(sound, type, from_start);
}
