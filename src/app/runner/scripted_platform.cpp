#include "app/runner/scripted_platform.h"

#include "shell/assets.h"
#include "shell/shell_state.h"

void ScriptedPlatform::begin_iteration(HeldKeys keys) {
  begin_iteration(input_frame_of(keys));
}

void ScriptedPlatform::begin_iteration(const InputFrame& input) {
  input_ = input;
  sounds_.clear();
}

int ScriptedPlatform::GetAllKeyStates(char* keys) {
  for (int code = 0; code < KEY_COUNT; ++code) keys[code] = input_.key_down(code) ? 1 : 0;
  return 0;
}

int ScriptedPlatform::GetPadState(int selector) {
  if (selector == PAD_1) return static_cast<int>(input_.pad1);
  if (selector == PAD_KEY_AND_1) return static_cast<int>(input_.pad_combined);
  return 0;
}

int ScriptedPlatform::PlaySound(int sound, int type, int from_start) {
  if (fast_forward_) return 0;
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
