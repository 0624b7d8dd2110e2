/*
 * Feeds scripted or replayed input to the game and notes the sound effects it starts.
 * begin_iteration comes first in each iteration: key and pad reads answer from the frame it
 * stored, and PlaySound adds to the list it cleared.
 */
#include "app/runner/scripted_platform.h"

#include <cstring>

#include "record/shell_state.h"
#include "shared/assets.h"

void ScriptedPlatform::begin_iteration(HeldKeys keys) {
  begin_iteration(input_frame_of(keys));
}

void ScriptedPlatform::begin_iteration(const InputFrame& input) {
  input_ = input;
  sounds_.clear();
}

int ScriptedPlatform::GetAllKeyStates(char* keys) {
  // A word of 32 keys at a time: most words of a script's input are empty.
  for (int word = 0; word < KEY_COUNT / 32; ++word) {
    const uint32_t bits = input_.keys[word];
    char* out = keys + word * 32;
    if (bits == 0) {
      std::memset(out, 0, 32);
      continue;
    }
    // Bit n becomes byte n: a word of 5 sets out[0] and out[2] to 1.
    for (int bit = 0; bit < 32; ++bit) out[bit] = static_cast<char>(bits >> bit & 1u);
  }
  return 0;
}

int ScriptedPlatform::GetPadState(int selector) {
  if (selector == PAD_1) return static_cast<int>(input_.pad1);
  if (selector == PAD_KEY_AND_1) return static_cast<int>(input_.pad_combined);
  return 0;
}

int ScriptedPlatform::PlaySound(int sound, int type, int from_start) {
  if (fast_forward_) return 0;
  // A handle outside the effect table is passed on without being noted.
  if (sound != INVALID_HANDLE) {
    for (int id = 0; id < SOUND_ID_COUNT; ++id) {
      if (assets.se_handle[id] == sound) {
        sounds_.push_back(id);
        break;
      }
    }
  }
  return inner_->PlaySound(sound, type, from_start);
}
