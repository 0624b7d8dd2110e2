#include "session/invariants.h"

#include "play/play_start.h"
#include "record/game.h"
#include "record/scenes.h"
#include "record/state_check.h"
#include "shared/settings.h"

namespace {

// The settings index the input words and the volume steps.
void check_settings(StateCheck& c) {
  for (int i = 0; i < PAD_CONFIG_FIELDS; ++i)
    c.outside("pad config bit", i, pad_config_field(config.pad, i), 0, PAD_BITS - 1);
  c.outside("bgm_volume", -1, config.bgm_volume, 0, VOLUME_MAX);
  c.outside("se_volume", -1, config.se_volume, 0, VOLUME_MAX);
}

bool booting(const Game& s) {
  return s.func_state == SCENE_LOAD_START || s.func_state == SCENE_DEFAULTS ||
         s.func_state == SCENE_INIT_PLAY;
}

}  // namespace

void check_game_state(const Game& s, StateCheck& c) {
  check_shell_state(s, c);
  check_frontend_state(s, c);
  // The play records and constant tables are only set once the boot-time initialisation has run;
  // the walk over the record looks at them always.
  if (!booting(s) || c.walking()) {
    check_constant_tables(s, c);
    check_player_side_state(s, c);
    check_enemy_side_state(s, c);
    check_boss_state(s, s.stage_frame, c);
  }
}

bool check_game_invariants(char* why, size_t why_size) {
  StateCheck c(g, why, why_size);
  check_game_state(g, c);
  check_settings(c);
  return c.ok();
}
