// Sound requests, music sequencer and volumes.
#pragma once

enum SoundId {
  SE_ENEMY_SHOT = 0,
  SE_ENEMY_DEATH = 1,
  SE_PLAYER_SHOT = 2,
  SE_PLAYER_HIT = 3,
  SE_ITEM_GET = 4,
  SE_WARNING = 6,
  SE_HIT = 8,
  SE_SHIP_HIT_LIGHT = 9,
  SE_SHIP_HIT_MEDIUM = 10,
  SE_SHIP_HIT_HEAVY = 11,
  SE_BOSS_DEATH = 12,
  SE_BOMB = 14,
  SE_SELECT = 16,
  SE_CONFIRM = 17,
  SE_GRAZE = 18,
  SE_EXTEND = 19,
};

// Asks for a sound effect in this frame.
void request_se(int id);
// Plays every requested effect once (main-loop step 8).
void service_sound_requests();
// Stops the warning siren and the current track chosen by bgm_state.
void stop_music();
// The music sequencer (play-frame step 15).
void music_step();
// Applies the configured volumes to every effect and track.
void apply_volumes();
