// Sound requests, music sequencer and volumes.
#pragma once

// The sound effects by the id they are requested with. The ids are kept in the game record's
// request table, so they never change; the gaps are ids no effect uses.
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
  SOUND_ID_COUNT = 20,
};

// Every sound effect the game loads: its file and how loud it plays, as a factor of the effects
// volume's steps.
struct SoundEffect {
  SoundId id;
  const char* path;
  int volume_factor;
};

inline constexpr SoundEffect kSoundEffects[] = {
    {SE_ENEMY_SHOT, "sound/enemy_shot.ogg", 7},
    {SE_ENEMY_DEATH, "sound/enemy_death.ogg", 18},
    {SE_PLAYER_SHOT, "sound/cshot.ogg", 13},
    {SE_PLAYER_HIT, "sound/char_death.ogg", 2},
    {SE_ITEM_GET, "sound/item_get.ogg", 4},
    {SE_WARNING, "sound/keihou.ogg", 11},
    {SE_HIT, "sound/hit.ogg", 8},
    {SE_SHIP_HIT_LIGHT, "sound/ship_hit_l.ogg", 7},
    {SE_SHIP_HIT_MEDIUM, "sound/ship_hit_m.ogg", 7},
    {SE_SHIP_HIT_HEAVY, "sound/ship_hit_h.ogg", 7},
    {SE_BOSS_DEATH, "sound/boss_death.ogg", 2},
    {SE_BOMB, "sound/bom0.ogg", 4},
    {SE_SELECT, "sound/sentaku.ogg", 1},
    {SE_CONFIRM, "sound/kettei.ogg", 1},
    {SE_GRAZE, "sound/graze.ogg", 5},
    {SE_EXTEND, "sound/extend.ogg", 2},
};

// The file of an effect, or nullptr for an id no effect uses.
constexpr const char* sound_effect_path(SoundId id) {
  for (const SoundEffect& effect : kSoundEffects)
    if (effect.id == id) return effect.path;
  return nullptr;
}

// The three pieces of music: the file and the point, in milliseconds from its start, where each
// goes on when it reaches its end. The generator writes each piece around its loop point.
struct MusicTrack {
  const char* path;
  int loop_point_ms;
};
inline constexpr MusicTrack TITLE_MUSIC = {"sound/op.ogg", 47972};
inline constexpr MusicTrack STAGE_MUSIC = {"sound/1_0.ogg", 8013};
inline constexpr MusicTrack BOSS_MUSIC = {"sound/1_1.ogg", 22354};

// Asks for a sound effect in this frame.
void request_se(int id);
// Plays every requested effect once (the loop's sound step).
void service_sound_requests();
// Stops the warning siren and the current track chosen by bgm_state.
void stop_music();
// Starts again the track the sequencer's state says is playing (after a play was put in place
// with the music stopped); nothing when that state is between tracks.
void resume_music();
// The music sequencer (the play frame's step after drawing).
void music_step();
// Applies the configured volumes to every effect and track.
void apply_volumes();
