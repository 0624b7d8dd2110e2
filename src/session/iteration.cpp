#include "session/iteration.h"

#include "boss/boss.h"
#include "enemy/bullet_extents.h"
#include "enemy/enemy.h"
#include "frontend/frontend.h"
#include "frontend/side_screens.h"
#include "platform/platform.h"
#include "play/play_start.h"
#include "player/player.h"
#include "record/game.h"
#include "record/scenes.h"
#include "render/render.h"
#include "render/track_titles.h"
#include "shared/assets.h"
#include "shared/input.h"
#include "shared/pacing.h"
#include "shared/settings.h"
#include "shared/sound.h"

namespace {

void scene_loading() {
  draw_loading_screen();
  if (pf->PendingLoadCount() != 0) return;
  read_settings();
  apply_volumes();
  pf->SetSoundLoopPoint(TITLE_MUSIC.loop_point_ms, assets.bgm_title);
  g.func_state = SCENE_TITLE;
}

void scene_title() {
  // Before the title's music, which the viewer would stop at once.
  if (watch_opened_replay()) return;
  if (g.title_music_started == 0) {
    pf->PlaySound(assets.bgm_title, PLAY_LOOP, 1);
    g.title_music_started += 1;
  }
  title_step();
  if (g.func_state == SCENE_TITLE) {
    title_idle_step();
  } else {
    side.title_idle = 0;
  }
}

}  // namespace

void play_frame() {
  bullet_extents_begin_frame();
  player_update();
  player_move();
  player_shot_update();
  stage_timeline();
  enemy_update();
  boss_step();
  bullet_groups_update();
  bomb_damage();
  shots_collide();
  bullets_collide();
  items_collect();
  effects_step();
  field_late_update();
  track_titles_step();
  draw_play_frame();
  music_step();
  if (g.boss_active == 0) g.stage_frame += 1;
  bullet_extents_end_frame();
}

void dispatch_scene() {
  switch (g.func_state) {
    case SCENE_LOAD_START:
      load_loading_screen_images();
      queue_all_assets();
      g.func_state = SCENE_DEFAULTS;
      break;
    case SCENE_DEFAULTS:
      set_defaults();
      queue_extra_assets();
      g.func_state = SCENE_INIT_PLAY;
      break;
    case SCENE_INIT_PLAY:
      init_play_data();
      g.func_state = SCENE_LOADING;
      break;
    case SCENE_LOADING:
      scene_loading();
      break;
    case SCENE_TITLE:
      scene_title();
      break;
    case SCENE_DIFFICULTY:
      difficulty_step();
      break;
    case SCENE_OPTIONS:
      options_step();
      break;
    case SCENE_BUTTONS:
      buttons_step();
      break;
    case SCENE_VOLUME:
      volume_step();
      break;
    case SCENE_PAGES:
      pages_step();
      break;
    case SCENE_RECORDS:
      records_step();
      break;
    case SCENE_PRACTICE:
      practice_menu_step();
      break;
    case SCENE_PRACTICE_RESULT:
      practice_result_step();
      break;
    case SCENE_REPLAYS:
      replays_step();
      break;
    case SCENE_DISPLAY:
      display_step();
      break;
    case SCENE_KEYBOARD:
      keyboard_step();
      break;
    case SCENE_PLAY:
      play_frame();
      break;
    case SCENE_PAUSE:
      g.global_frame -= 1;  // the iteration's end puts it back: the pause freezes the clock
      pf->DrawImage(0, 0, assets.img_capture, 0);
      break;
    case SCENE_STAGE_CLEAR:
      pf->DrawImage(0, 0, assets.img_capture, 0);
      break;
    default:
      pf->DebugPrint("不明なfunc_state\n");
      break;
  }
}

bool main_loop_iteration() {
  // The frame's wait comes first and the presented frame right after its drawing, so a key
  // pressed during the wait is read, played and on screen within one frame.
  pacing_step();
  if (pf->PumpMessages() != 0) return false;
  if (pf->ClearScreen() != 0) return false;
  // A watched replay is not played: its own keys are read as in the menus, where Z, X, Escape
  // and the arrows act whatever the player has bound (and the pointer stays as in the menus).
  pf->SetPlaying(g.func_state == SCENE_PLAY && replay_input == nullptr);
  sample_input();
  if (g.quit_request != 0) return false;
  for (int& request : g.se_request) request = 0;
  dispatch_scene();
  after_handler();
  if (side.practice_active && g.func_state == SCENE_PLAY) draw_practice_mark();
  service_sound_requests();
  g.global_frame += 1;
  return true;
}
