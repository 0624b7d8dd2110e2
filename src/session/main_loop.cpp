#include "session/main_loop.h"

#include "boss/boss.h"
#include "enemy/bullet_extents.h"
#include "enemy/enemy.h"
#include "files/replay_folder.h"
#include "frontend/frontend.h"
#include "frontend/side_screens.h"
#include "platform/platform.h"
#include "play/play_start.h"
#include "player/player.h"
#include "record/game.h"
#include "record/scenes.h"
#include "render/render.h"
#include "render/track_titles.h"
#include "session/practice_run.h"
#include "session/records_keeper.h"
#include "session/replay_recorder.h"
#include "session/replay_watch.h"
#include "shared/assets.h"
#include "shared/input.h"
#include "shared/pacing.h"
#include "shared/preferences.h"
#include "shared/settings.h"
#include "shared/sound.h"

namespace {

constexpr int WINDOW_ICON_ID = 100;
constexpr int TITLE_LOOP_POINT_MS = 47972;
constexpr int SHUTDOWN_WAIT_MS = 100;

void scene_loading() {
  draw_loading_screen();
  if (pf->PendingLoadCount() != 0) return;
  read_settings();
  apply_volumes();
  pf->SetSoundLoopPoint(TITLE_LOOP_POINT_MS, assets.bgm_title);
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

int game_startup() {
  pf->SetWindowIcon(WINDOW_ICON_ID);
  pf->SetLogOutput(0);
  pf->SetWindowTitle("Zentarok");
  pf->SetWindowResizable(1, 1);
  pf->ChangeWindowMode(1);
  pf->SetDisplaySettings(preferences.display);
  pf->SetKeyLayout(preferences.keys);
  pf->SetStickDeadZone(preferences.stick_dead_zone);
  if (pf->InitLibrary() != 0) return -1;
  pf->SetDrawTarget(SCREEN_BACK);
  g.func_state = SCENE_LOAD_START;
  g.quit_request = 0;
  return 0;
}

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

bool main_loop_body() {
  // Before the screen is cleared: a practice's result keeps the last frame behind it.
  practice_between_iterations();
  if (replay_watch_between_iterations()) return replay_watch_frame();
  return main_loop_iteration();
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

void main_loop(ReplayRecorder* recorder, RecordsKeeper* records) {
  if (pf->PresentFrame() != 0) return;
  for (;;) {
    if (recorder != nullptr) recorder->before_iteration();
    if (records != nullptr) records->before_iteration();
    if (!main_loop_body()) return;
    if (recorder != nullptr) recorder->after_iteration();
    if (records != nullptr) {
      records->set_practice(side.practice_active);
      records->after_iteration_saving();
    }
    if (pf->PresentFrame() != 0) return;
  }
}

bool main_loop_saving_plays(const std::string& data_folder) {
  ReplayFolder replays(data_folder.empty() ? data_folder : data_folder + "/replays");
  ReplayRecorder recorder([&replays](Replay&& replay) { replays.save(std::move(replay)); });
  records_file = data_folder.empty() ? data_folder : data_folder + "/" + RECORDS_FILE_NAME;
  if (!records_file.empty()) player_records = load_records(records_file);
  RecordsKeeper records(player_records);
  main_loop(&recorder, &records);
  const bool watching = replay_watch_active();
  replay_watch_end();
  recorder.loop_ended(ReplayEnd::WindowClosed);
  records.loop_ended();
  return watching;
}

void game_shutdown() {
  pf->DeleteAllImages();
  pf->WaitMs(SHUTDOWN_WAIT_MS);
  pf->DeleteAllSounds();
  pf->EndLibrary();
}
