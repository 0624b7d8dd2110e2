#include "app/soak/soak.h"

#include <optional>
#include <utility>

#include "frontend/side_screens.h"
#include "platform/key_codes.h"
#include "platform/null_platform.h"
#include "record/game.h"
#include "record/scenes.h"
#include "session/invariants.h"
#include "session/main_loop.h"
#include "session/replay_recorder.h"
#include "session/replay_start.h"
#include "session/resets.h"
#include "shared/input.h"
#include "shared/pacing.h"
#include "shared/play_options.h"
#include "shared/random.h"
#include "shared/settings.h"
#include "shared/sound.h"

namespace {

// The random player's own dice, rolled with the game's random step on a state of their own, so
// the game's numbers go as they would under a real player.
class InputDice {
 public:
  explicit InputDice(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  // A number in 0..n-1.
  int roll(int n) { return random_int_from(state_, n - 1); }

 private:
  uint64_t state_;
};

// Keys the random player uses (DirectInput codes): arrows, Z, X, Left Shift, Space, Escape.
constexpr int kMoveKeys[] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT};

// The random player has two habits and changes between them now and then: playing (a direction
// kept for a while, the shot mostly held) and walking the menus (a tap of an arrow, now and then
// a confirm or a back), which reaches every item of every menu.
class RandomPlayer {
 public:
  explicit RandomPlayer(uint64_t seed) : dice_(seed) {}

  void press(NullPlatform& platform) {
    // About every ten seconds of play.
    if (dice_.roll(600) == 0) walking_menus_ = !walking_menus_;
    if (walking_menus_)
      walk_menus(platform);
    else
      play(platform);
    platform.keys[KEY_LSHIFT] = dice_.roll(6) == 0 ? 1 : 0;
    platform.keys[KEY_SPACE] = dice_.roll(400) == 0 ? 1 : 0;  // pause
    platform.keys[KEY_ESCAPE] = dice_.roll(900) == 0 ? 1 : 0;
    // Now and then a joypad button, which the button-assignment screen may capture.
    platform.pad_word = dice_.roll(300) == 0
                            ? 1 << (FIRST_BUTTON_BIT + dice_.roll(PAD_BITS - FIRST_BUTTON_BIT))
                            : 0;
  }

 private:
  void play(NullPlatform& platform) {
    // Movement: keep a direction for a while, then change it.
    if (dice_.roll(20) == 0) {
      for (int key : kMoveKeys) platform.keys[key] = 0;
      if (dice_.roll(4) != 0) platform.keys[kMoveKeys[dice_.roll(4)]] = 1;
    }
    // The shot mostly held, let go often enough to press through the menus too.
    platform.keys[KEY_Z] = dice_.roll(8) != 0 ? 1 : 0;
    platform.keys[KEY_X] = dice_.roll(90) == 0 ? 1 : 0;
  }

  void walk_menus(NullPlatform& platform) {
    for (int key : kMoveKeys) platform.keys[key] = 0;
    platform.keys[KEY_Z] = 0;
    platform.keys[KEY_X] = 0;
    const int r = dice_.roll(16);
    if (r < 4) platform.keys[kMoveKeys[r]] = 1;
    if (r == 4) platform.keys[KEY_Z] = 1;
    if (r == 5 && dice_.roll(3) == 0) platform.keys[KEY_X] = 1;
  }

  InputDice dice_;
  bool walking_menus_ = false;
};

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

// Whether the start of a recorded play passes the check a replay's start goes through before it
// is watched or verified. That check puts the start in place, so everything it sets is put back.
bool replay_start_accepted(const Replay& replay, std::string& error) {
  static ProgramAside during;  // too large for the stack
  put_program_aside(during);
  const bool accepted = place_replay_start(replay, error);
  put_program_back(during, PutBack::THE_SAME);
  return accepted;
}

}  // namespace

SoakResult run_soak(uint64_t seed, long iterations) {
  SoakResult result;
  NullPlatform platform;
  RandomPlayer player(seed);
  // Every practice start is open, so that the random player reaches the boss's phases too.
  const bool all_open_before = practice_all_open;
  practice_all_open = true;
  start_program(platform, seed);
  result.games = 1;
  // Each play the game would save as a replay is checked as its replay would be.
  std::optional<Replay> finished;
  ReplayRecorder recorder([&finished](Replay&& replay) { finished = std::move(replay); });
  long play_began = 0;
  char why[256];
  // The start of a play that has just ended (or was cut off) goes through the replay check.
  const auto start_refused = [&](long i) {
    if (!finished.has_value()) return false;
    const Replay replay = std::move(*finished);
    finished.reset();
    (replay.practice.part != NOT_PRACTICE ? result.practice_starts : result.play_starts) += 1;
    std::string refused;
    if (replay_start_accepted(replay, refused)) return false;
    result.ok = false;
    result.failure = "iteration " + std::to_string(i) + ": the replay of the play begun at " +
                     std::to_string(play_began) + " is refused: " + refused;
    return true;
  };
  for (long i = 0; i < iterations; ++i) {
    player.press(platform);
    const bool was_recording = recorder.recording();
    recorder.before_iteration();
    if (recorder.recording() && !was_recording) play_began = i;
    if (!main_loop_body()) {
      // The title's exit item ended this run: start the program again.
      recorder.loop_ended(ReplayEnd::WindowClosed);
      if (start_refused(i)) break;
      game_shutdown();
      start_program(platform, seed + static_cast<uint64_t>(i));
      result.games += 1;
      continue;
    }
    recorder.after_iteration();
    result.iterations += 1;
    result.scene_frames[scene_bucket(g.func_state)] += 1;
    if (!check_game_invariants(why, sizeof why)) {
      result.ok = false;
      result.failure = "iteration " + std::to_string(i) + ": " + why;
      break;
    }
    if (start_refused(i)) break;
  }
  if (result.ok) {
    recorder.loop_ended(ReplayEnd::RunEnd);
    start_refused(iterations);
  }
  game_shutdown();
  pf = nullptr;
  practice_all_open = all_open_before;
  return result;
}
