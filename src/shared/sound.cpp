/*
 * Plays the sound effects a frame asked for and moves the stage and boss music along by the state
 * number g.bgm_state. Requests are flags in g.se_request, which the main loop clears before the
 * scene runs and services after it, so repeated requests for one id in a frame give one playback.
 * music_step moves the state upwards from 0 to 4, and stop_music and resume_music read the same
 * state to pick the track.
 */
#include "shared/sound.h"

#include "platform/platform.h"
#include "record/game.h"
#include "shared/assets.h"
#include "shared/settings.h"

namespace {

constexpr int STAGE_MUSIC_CUE = 60;
constexpr int BOSS_MUSIC_STAGE_CUE = BOSS_ENTRY_FRAMES[BOSS_SECOND_APPEARANCE];
constexpr int BOSS_MUSIC_CUE = 60;

// The request table in the record has room for every effect.
static_assert(SOUND_ID_COUNT <= SE_REQUEST_COUNT);

}  // namespace

void request_se(int id) {
  if (id >= 0 && id < SOUND_ID_COUNT) g.se_request[id] = 1;
}

void service_sound_requests() {
  for (int i = 0; i < SOUND_ID_COUNT; ++i) {
    if (g.se_request[i] != 1) continue;
    const int handle = assets.se_handle[i];
    // An effect still playing is stopped first, so a new request starts it again from the
    // beginning.
    if (pf->IsSoundPlaying(handle) != 0) {
      if (i == SE_HIT) continue;  // the hit sound is never restarted while it plays
      pf->StopSound(handle);
    }
    pf->PlaySound(handle, PLAY_BACK, 1);
  }
}

void stop_music() {
  pf->StopSound(assets.se_handle[SE_WARNING]);
  pf->StopSound(g.bgm_state == 2 || g.bgm_state == 3 ? assets.bgm_stage : assets.bgm_boss);
}

void resume_music() {
  if (g.bgm_state == 2) {
    pf->SetSoundLoopPoint(STAGE_MUSIC.loop_point_ms, assets.bgm_stage);
    pf->PlaySound(assets.bgm_stage, PLAY_LOOP, 1);
  } else if (g.bgm_state >= 4) {
    pf->SetSoundLoopPoint(BOSS_MUSIC.loop_point_ms, assets.bgm_boss);
    pf->PlaySound(assets.bgm_boss, PLAY_LOOP, 1);
  }
}

void music_step() {
  // Loops until a state has to wait: state 0 sets the loop point, becomes 1 and has its cue tested
  // in the same call.
  for (;;) {
    switch (g.bgm_state) {
      case 0:
        pf->SetSoundLoopPoint(STAGE_MUSIC.loop_point_ms, assets.bgm_stage);
        break;
      case 1:
        if (g.stage_frame != STAGE_MUSIC_CUE) return;
        pf->PlaySound(assets.bgm_stage, PLAY_LOOP, 1);
        break;
      case 2:
        if (g.stage_frame != BOSS_MUSIC_STAGE_CUE) return;
        // The state is still 2 here, so stop_music picks the stage track; after the increment
        // below, 3 means silence until the boss cue.
        stop_music();
        pf->SetSoundLoopPoint(BOSS_MUSIC.loop_point_ms, assets.bgm_boss);
        break;
      case 3:
        if (g.boss_cnt != BOSS_MUSIC_CUE) return;
        pf->PlaySound(assets.bgm_boss, PLAY_LOOP, 1);
        break;
      default:
        return;
    }
    g.bgm_state += 1;
  }
}

void apply_volumes() {
  // Turns the volume into steps: 200 / 10 gives 20, and an effect with factor 7 is then set to
  // 140.
  const int s = config.se_volume / VOLUME_STEP;
  for (const SoundEffect& effect : kSoundEffects)
    pf->SetSoundVolume(effect.volume_factor * s, assets.se_handle[effect.id]);
  pf->SetSoundVolume(config.bgm_volume, assets.bgm_stage);
  pf->SetSoundVolume(config.bgm_volume, assets.bgm_boss);
  pf->SetSoundVolume(config.bgm_volume, assets.bgm_title);
}
