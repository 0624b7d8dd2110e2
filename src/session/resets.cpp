/*
 * Zeroes, copies aside and restores the global state a run works on: the game record, settings,
 * god mode, practice marks and pacing. put_program_aside must fill a ProgramAside before other
 * play overwrites these globals; put_program_back then copies it over them. The kept copy is only
 * read, so one copy can be put back repeatedly.
 */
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
#include "shared/sound.h"

void start_fresh_program(uint64_t seed) {
  // Byte for byte as static storage starts, padding included, so the state hash of a run does
  // not depend on what ran before it in the same process.
  std::memset(static_cast<void*>(&g), 0, sizeof g);
  std::memset(static_cast<void*>(&config), 0, sizeof config);
  std::memset(static_cast<void*>(&pacing), 0, sizeof pacing);
  // Handles become INVALID_HANDLE here, not zero; only the two colours are zeroed.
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

ProgramNow program_now() {
  ProgramNow now;
  now.global_frame = g.global_frame;
  std::memcpy(now.key_hold, g.key_hold, sizeof now.key_hold);
  std::memcpy(now.pad_hold, g.pad_hold, sizeof now.pad_hold);
  return now;
}

void keep_program_now(const ProgramNow& now) {
  g.global_frame = now.global_frame;
  std::memcpy(g.key_hold, now.key_hold, sizeof now.key_hold);
  std::memcpy(g.pad_hold, now.pad_hold, sizeof now.pad_hold);
}

void put_program_aside(ProgramAside& kept) {
  kept.game = g;
  kept.config = config;
  kept.god_mode = god_mode;
  kept.practice_play = practice_play;
  kept.practice_pause_choice = practice_pause_choice;
  kept.pacing = pacing;
}

void put_program_back(const ProgramAside& kept, PutBack how) {
  // Read before g is overwritten, since the clock and holds live inside it. With global_frame 900
  // kept and 1500 now, GOES_ON ends at 1500, THE_SAME at 900.
  const ProgramNow now = program_now();
  // Compared before config is replaced; afterwards the two would always match and the volumes
  // would never be reapplied.
  const bool settings_differ = std::memcmp(&config, &kept.config, sizeof config) != 0;
  g = kept.game;
  config = kept.config;
  god_mode = kept.god_mode;
  practice_play = kept.practice_play;
  practice_pause_choice = kept.practice_pause_choice;
  if (how == PutBack::GOES_ON) {
    keep_program_now(now);
  } else {
    pacing = kept.pacing;
  }
  if (settings_differ) apply_volumes();
}
