#include "session/resets.h"

#include <cstring>

#include "frontend/side_screens.h"
#include "platform/key_codes.h"
#include "record/game.h"
#include "session/practice_run.h"
#include "session/replay_watch.h"
#include "shared/assets.h"
#include "shared/pacing.h"
#include "shared/play_options.h"
#include "shared/random.h"
#include "shared/settings.h"

void start_fresh_program(uint64_t seed) {
  // Byte for byte as static storage starts, padding included, so the state hash of a run does
  // not depend on what ran before it in the same process.
  std::memset(static_cast<void*>(&g), 0, sizeof g);
  std::memset(static_cast<void*>(&config), 0, sizeof config);
  std::memset(static_cast<void*>(&pacing), 0, sizeof pacing);
  assets_invalidate();
  god_mode = false;
  practice_play = PracticeMark{};
  practice_pause_choice = PracticePauseChoice::None;
  seed_random(seed);
  // What the screens and the session remember beside the record.
  side = SideState{};
  practice_run_forget();
  replay_watch_forget();
}

void put_back_record(const Game& kept) {
  const int global_frame = g.global_frame;
  int key_hold[KEY_COUNT];
  int pad_hold[PAD_BITS];
  std::memcpy(key_hold, g.key_hold, sizeof key_hold);
  std::memcpy(pad_hold, g.pad_hold, sizeof pad_hold);
  g = kept;
  g.global_frame = global_frame;
  std::memcpy(g.key_hold, key_hold, sizeof key_hold);
  std::memcpy(g.pad_hold, pad_hold, sizeof pad_hold);
}
