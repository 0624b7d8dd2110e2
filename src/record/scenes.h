// Scene codes of func_state.
#pragma once

// Numbers the scenes so that a single int, func_state, can tell them apart, which requires
// distinct values. That int is part of the hashed game record, so renumbering a scene also changes
// the record's hashes.
constexpr int SCENE_LOAD_START = 10;
constexpr int SCENE_DEFAULTS = 11;
constexpr int SCENE_INIT_PLAY = 12;
constexpr int SCENE_LOADING = 13;
constexpr int SCENE_TITLE = 14;
constexpr int SCENE_DIFFICULTY = 15;
constexpr int SCENE_OPTIONS = 16;
constexpr int SCENE_BUTTONS = 17;
constexpr int SCENE_VOLUME = 18;
constexpr int SCENE_PAGES = 19;
// The screens beside the game.
constexpr int SCENE_PRACTICE = 20;
constexpr int SCENE_REPLAYS = 21;
constexpr int SCENE_RECORDS = 22;
constexpr int SCENE_PRACTICE_RESULT = 23;
constexpr int SCENE_DISPLAY = 24;
constexpr int SCENE_KEYBOARD = 25;
constexpr int SCENE_PLAY = 100;
constexpr int SCENE_PAUSE = 300;
constexpr int SCENE_STAGE_CLEAR = 301;
