// The shell's part of the game record, checked next to its fields (shell_state.h).
#include "record/scenes.h"
#include "record/shell_state.h"
#include "record/state_check.h"

void check_shell_state(const ShellState& s, StateCheck& c) {
  // Picks the scene handler.
  c.one_of("func_state", -1, s.func_state,
           {SCENE_LOAD_START, SCENE_DEFAULTS, SCENE_INIT_PLAY, SCENE_LOADING, SCENE_TITLE,
            SCENE_DIFFICULTY, SCENE_OPTIONS, SCENE_BUTTONS, SCENE_VOLUME, SCENE_PAGES,
            SCENE_PRACTICE, SCENE_REPLAYS, SCENE_RECORDS, SCENE_PRACTICE_RESULT, SCENE_DISPLAY,
            SCENE_KEYBOARD, SCENE_PLAY, SCENE_PAUSE, SCENE_STAGE_CLEAR});
  c.range("quit_request", -1, s.quit_request, 0, 1);
  c.counter("global_frame", -1, s.global_frame);
  c.counter("stage_frame", -1, s.stage_frame);
  c.counter("title_music_started", -1, s.title_music_started);
  c.counter("load_frame", -1, s.load_frame);
  for (int i = 0; i < KEY_COUNT; ++i) c.range("key_hold", i, s.key_hold[i], 0, COUNTER_LIMIT);
  for (int i = 0; i < PAD_BITS; ++i) c.range("pad_hold", i, s.pad_hold[i], 0, COUNTER_LIMIT);
  for (int i = 0; i < SE_REQUEST_COUNT; ++i) c.range("se_request", i, s.se_request[i], 0, 1);
  // Picks the music to play and to stop.
  c.range("bgm_state", -1, s.bgm_state, 0, 4);
  c.any(s.rng_state);
}
