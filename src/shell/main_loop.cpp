/*
 * Takes the program from window set-up through the frame loop to shut-down, with g.func_state
 * choosing the scene that runs. Each iteration samples input, clears the sound requests, runs one
 * scene handler, then plays what was requested and paces the frame. The boot scenes hand over to
 * one another until the title is reached. game_startup has to return 0 before the loop is entered.
 */
#include "shell/main_loop.h"

#include "boss/boss.h"
#include "enemy/bullet_extents.h"
#include "enemy/enemy.h"
#include "frontend/frontend.h"
#include "frontend/track_titles.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "shell/assets.h"
#include "shell/game.h"
#include "shell/input.h"
#include "shell/pacing.h"
#include "shell/replay_folder.h"
#include "shell/replay_recorder.h"
#include "shell/resets.h"
#include "shell/scenes.h"
#include "shell/settings.h"
#include "shell/sound.h"

namespace {

constexpr int WINDOW_ICON_ID = 100;
constexpr int TITLE_LOOP_POINT_MS = 47972;
constexpr int SHUTDOWN_WAIT_MS = 100;

void scene_loading() {
  draw_loading_screen();
  if (pf->PendingLoadCount() != 0) return;
  // The order matters: apply_volumes reads the config that read_settings fills, and it needs the
  // sound handles, so both wait until no load is pending.
  read_settings();
  apply_volumes();
  pf->SetSoundLoopPoint(TITLE_LOOP_POINT_MS, assets.bgm_title);
  g.func_state = SCENE_TITLE;
}

void scene_title() {
  // Starts the music on the first title frame only; it starts again only once the counter is back
  // at 0.
  if (g.title_music_started == 0) {
    pf->PlaySound(assets.bgm_title, PLAY_LOOP, 1);
    g.title_music_started += 1;
  }
  title_step();
}

}  // namespace

int game_startup() {
  pf->SetWindowIcon(WINDOW_ICON_ID);
  pf->SetLogOutput(0);
  pf->SetWindowTitle("Zentarok");
  pf->SetWindowResizable(1, 1);
  pf->ChangeWindowMode(1);
  if (pf->InitLibrary() != 0) return -1;
  pf->SetDrawTarget(SCREEN_BACK);
  g.func_state = SCENE_LOAD_START;
  g.quit_request = 0;
  return 0;
}

// One frame of play. Movement and spawning come before the collision steps, so hits are judged on
// this frame's positions, and drawing comes after both.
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
  // The stage clock stands still while a boss is active. It advances after music_step, so a cue at
  // 60 is met in the frame that ran with stage_frame 60.
  if (g.boss_active == 0) g.stage_frame += 1;
  bullet_extents_end_frame();
}

void dispatch_scene() {
  // One handler runs per call, so a state set here takes effect in the next iteration: the three
  // boot steps before loading take three iterations.
  switch (g.func_state) {
    case SCENE_LOAD_START:
      load_loading_screen_images();
      queue_all_assets();
      g.func_state = SCENE_DEFAULTS;
      break;
    case SCENE_DEFAULTS:
      set_defaults();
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
  if (pf->PumpMessages() != 0) return false;
  if (pf->ClearScreen() != 0) return false;
  sample_input();
  // A quit asked for by a scene is seen here one iteration later, after that scene's frame has
  // been presented.
  if (g.quit_request != 0) return false;
  // Cleared before the handler and serviced after it, so a request lasts for one iteration.
  for (int& request : g.se_request) request = 0;
  dispatch_scene();
  after_handler();
  service_sound_requests();
  pacing_step();
  g.global_frame += 1;
  return true;
}

void main_loop(ReplayRecorder* recorder) {
  if (pf->PresentFrame() != 0) return;
  for (;;) {
    if (recorder != nullptr) recorder->before_iteration();
    // When the body ends the loop, the recorder has seen before_iteration without a matching
    // after_iteration.
    if (!main_loop_body()) return;
    if (recorder != nullptr) recorder->after_iteration();
    if (pf->PresentFrame() != 0) return;
  }
}

void main_loop_saving_replays(const std::string& replay_folder) {
  // Declared before the recorder, whose callback holds a reference to it, so it is destroyed after
  // the recorder.
  ReplayFolder replays(replay_folder);
  ReplayRecorder recorder([&replays](Replay&& replay) { replays.save(std::move(replay)); });
  main_loop(&recorder);
  // Reached however the loop ended, so a play still going on is closed and handed over for saving.
  recorder.loop_ended(ReplayEnd::WindowClosed);
}

void game_shutdown() {
  pf->DeleteAllImages();
  pf->WaitMs(SHUTDOWN_WAIT_MS);
  pf->DeleteAllSounds();
  pf->EndLibrary();
}
