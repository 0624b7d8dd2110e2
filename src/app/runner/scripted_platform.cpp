#include "app/runner/scripted_platform.h"

#include "shell/assets.h"

void ScriptedPlatform::begin_iteration(HeldKeys keys) {
  keys_ = keys;
  sounds_.clear();
}

int ScriptedPlatform::GetAllKeyStates(char* keys) {
  for (int code = 0; code < 256; ++code) keys[code] = 0;
  for (int i = 0; i < SCRIPT_KEY_COUNT; ++i)
    if (keys_.keyboard >> i & 1u) keys[kScriptKeys[i].scan_code] = 1;
  return 0;
}

int ScriptedPlatform::GetPadState(int selector) {
  if (selector == PAD_1) return static_cast<int>(keys_.pad);
  if (selector != PAD_KEY_AND_1) return 0;
  uint32_t word = keys_.pad;
  for (int i = 0; i < SCRIPT_KEY_COUNT; ++i) {
    if ((keys_.keyboard >> i & 1u) && kScriptKeys[i].combined_bit >= 0)
      word |= 1u << kScriptKeys[i].combined_bit;
  }
  return static_cast<int>(word);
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
