#include "app/soak/soak.h"

#include "platform/key_codes.h"
#include "platform/null_platform.h"
#include "shell/game.h"
#include "shell/input.h"
#include "shell/invariants.h"
#include "shell/main_loop.h"
#include "shell/resets.h"
#include "shell/scenes.h"

namespace {

class InputDice {
 public:
  explicit InputDice(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  // A number in 0..n-1.
  int roll(int n) {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<int>(((state_ * 0x2545F4914F6CDD1Dull) >> 33) % static_cast<uint64_t>(n));
  }

 private:
  uint64_t state_;
};

// Keys the random player uses (DirectInput codes): arrows, Z, X, Left Shift, Space, Escape, S.
constexpr int kMoveKeys[] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT};

void randomise_input(NullPlatform& platform, InputDice& dice) {
  // Movement: keep a direction for a while, then change it.
  if (dice.roll(20) == 0) {
    for (int key : kMoveKeys) platform.keys[key] = 0;
    if (dice.roll(4) != 0) platform.keys[kMoveKeys[dice.roll(4)]] = 1;
  }
  // Menus need presses, play needs the shot held: alternate between the two habits.
  platform.keys[KEY_Z] = dice.roll(8) != 0 ? 1 : 0;
  platform.keys[KEY_X] = dice.roll(90) == 0 ? 1 : 0;
  platform.keys[KEY_LSHIFT] = dice.roll(6) == 0 ? 1 : 0;
  platform.keys[KEY_SPACE] = dice.roll(400) == 0 ? 1 : 0;  // pause
  platform.keys[KEY_ESCAPE] = dice.roll(900) == 0 ? 1 : 0;
  // Now and then a joypad button, which the button-assignment screen may capture.
  platform.pad_word =
      dice.roll(300) == 0 ? 1 << (FIRST_BUTTON_BIT + dice.roll(PAD_BITS - FIRST_BUTTON_BIT)) : 0;
}

int scene_bucket(int func_state) {
  switch (func_state) {
    case SCENE_TITLE:
      return 0;
    case SCENE_DIFFICULTY:
    case SCENE_OPTIONS:
    case SCENE_BUTTONS:
    case SCENE_VOLUME:
    case SCENE_PAGES:
    case SCENE_DISPLAY:
    case SCENE_KEYBOARD:
      return 1;
    case SCENE_PLAY:
      return 2;
    case SCENE_PAUSE:
      return g.game_over ? 4 : 3;
    case SCENE_STAGE_CLEAR:
      return 5;
    default:
      return 6;
  }
}

void start_program(NullPlatform& platform, uint64_t seed) {
  start_fresh_program(seed);
  pf = &platform;
  game_startup();
}

}  // namespace

SoakResult run_soak(uint64_t seed, long iterations) {
  SoakResult result;
  NullPlatform platform;
  InputDice dice(seed);
  start_program(platform, seed);
  result.games = 1;
  char why[256];
  for (long i = 0; i < iterations; ++i) {
    randomise_input(platform, dice);
    if (!main_loop_body()) {
      // The title's exit item ended this run: start the program again.
      game_shutdown();
      start_program(platform, seed + static_cast<uint64_t>(i));
      result.games += 1;
      continue;
    }
    result.iterations += 1;
    result.scene_frames[scene_bucket(g.func_state)] += 1;
    if (!check_game_invariants(why, sizeof why)) {
      result.ok = false;
      result.failure = "iteration " + std::to_string(i) + ": " + why;
      break;
    }
  }
  game_shutdown();
  pf = nullptr;
  return result;
}
