#include "session/replay_start.h"

#include <cstring>
#include <string>

#include "files/replay_file.h"
#include "record/game.h"
#include "record/scenes.h"
#include "session/invariants.h"
#include "session/practice_run.h"
#include "shared/pacing.h"
#include "shared/play_options.h"
#include "shared/settings.h"
#include "shared/sound.h"

namespace {

// Whether the record is a practice's first frame of play: inside its part, the part not over.
bool inside_practice_part(int part) {
  if (practice_part_over(part)) return false;
  if (part == PART_STAGE) return true;
  return part != PART_FIRST_APPEARANCE || (g.boss_phase == 0 && g.boss_defeats == 0);
}

// The fields that put the record outside the practised part, with their values.
std::string fields_outside_part() {
  const auto field = [](const char* name, int value) {
    return std::string(name) + " " + std::to_string(value);
  };
  if (g.player.state == SHIP_RESPAWN_GLIDE) return field("player.state", g.player.state);
  if (g.game_over != 0) return field("game_over", g.game_over);
  return field("boss_active", g.boss_active) + ", " + field("boss_phase", g.boss_phase) + ", " +
         field("boss_defeats", g.boss_defeats);
}

}  // namespace

bool place_replay_start(const Replay& replay, std::string& error) {
  std::memcpy(static_cast<void*>(&g), replay.start_state.data(), sizeof g);
  config = replay.settings;
  god_mode = replay.god;
  practice_play = replay.practice;
  practice_pause_choice = PracticePauseChoice::None;
  pacing = Pacing{};
  const bool practice = replay.practice.part != NOT_PRACTICE;
  if (g.func_state != SCENE_PLAY || (!practice && g.stage_frame != 1)) {
    error = "its game state is not the first frame of a play (" +
            (g.func_state != SCENE_PLAY
                 ? "func_state is " + std::to_string(g.func_state) + ", not " +
                       std::to_string(SCENE_PLAY)
                 : "stage_frame is " + std::to_string(g.stage_frame) + ", not 1") +
            ")";
    return false;
  }
  // Every field that indexes a table, sizes a loop or picks a routine, before the first iteration.
  char why[160] = {};
  if (!check_game_invariants(why, sizeof why)) {
    error = std::string("its game state breaks the game's rules: ") + why;
    return false;
  }
  if (practice && !inside_practice_part(replay.practice.part)) {
    error = "its game state is not inside the practised part (practice part " +
            std::to_string(replay.practice.part) + "; " + fields_outside_part() + ")";
    return false;
  }
  if (game_digest() != replay.start_hash) {
    error = "its game state does not match its hash";
    return false;
  }
  apply_volumes();
  return true;
}
