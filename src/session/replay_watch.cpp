#include "session/replay_watch.h"

#include <cstdio>
#include <cstring>
#include <optional>

#include "files/replay_file.h"
#include "files/replay_list.h"
#include "frontend/menu_cursor.h"
#include "frontend/side_screens.h"
#include "frontend/watch_screen.h"
#include "platform/platform.h"
#include "platform/printable_text.h"
#include "platform/user_files.h"
#include "record/game.h"
#include "record/scenes.h"
#include "render/dim.h"
#include "session/iteration.h"
#include "session/replay_check.h"
#include "session/replay_start.h"
#include "shared/assets.h"
#include "shared/input.h"
#include "shared/pacing.h"
#include "shared/play_options.h"
#include "shared/settings.h"
#include "shared/sound.h"

namespace {

constexpr int FAST = 2, FASTER = 4;
// A recorded pause menu is run through unseen, at most this many iterations in one shown frame.
constexpr int UNSEEN_PER_FRAME = 600;
// The last screen stays this long unless a key is pressed.
constexpr int LAST_SCREEN_FRAMES = 300;

// The watch's own keys, read from the real keyboard, apart from the replay's input.
enum WatchKey {
  KEY_PAUSE_ESC,
  KEY_PAUSE_SPACE,
  KEY_CONFIRM,
  KEY_TWICE,
  KEY_FOUR,
  KEY_UP_ARROW,
  KEY_DOWN_ARROW,
  WATCH_KEYS
};
constexpr int kWatchKeyCode[WATCH_KEYS] = {KEY_ESCAPE, KEY_SPACE, KEY_Z,   KEY_Z,
                                           KEY_X,      KEY_UP,    KEY_DOWN};

struct Watch {
  bool active = false;
  Replay replay;
  uint32_t done = 0;
  bool paused = false;
  int menu = WATCH_RESUME;
  bool ended = false;
  int ended_frames = 0;
  int hold[WATCH_KEYS] = {};
  int any_hold[KEY_COUNT] = {};  // every key of the keyboard, for "any key"
  bool any_new_press = false;
  std::string path;
  Game before;  // the record as the list left it
  ConfigData config_before{};
  int speed = 1;
  bool demo = false;  // the title's demo: any key ends it, and it goes back to the title
  bool files_kept_before = false;  // whether player files were kept unchanged before the watch
  bool differs = false;            // the play left the file: it stopped there
};

Watch watch;
std::optional<ReplayInput> input;
std::optional<ReplayCheck> check;

// The watch's own sounds go straight to the platform: the replay's record stays untouched.
void menu_sound(int id) {
  pf->PlaySound(assets.se_handle[id], PLAY_BACK, 1);
}

bool pressed(WatchKey k) {
  return watch.hold[k] == 1;
}

void read_own_keys() {
  char keys[KEY_COUNT] = {};
  pf->GetAllKeyStates(keys);
  watch.any_new_press = false;
  for (int k = 0; k < WATCH_KEYS; ++k) {
    watch.hold[k] = keys[kWatchKeyCode[k]] != 0 ? watch.hold[k] + 1 : 0;
  }
  for (int code = 0; code < KEY_COUNT; ++code) {
    watch.any_hold[code] = keys[code] != 0 ? watch.any_hold[code] + 1 : 0;
    if (watch.any_hold[code] == 1) watch.any_new_press = true;
  }
}

bool restore_start(std::string& error) {
  if (!place_replay_start(watch.replay, error)) return false;
  input.emplace(watch.replay);
  check.emplace(watch.replay);
  watch.differs = false;
  watch.done = 0;
  watch.paused = false;
  watch.ended = false;
  resume_music();
  return true;
}

void leave() {
  stop_music();
  replay_input = nullptr;
  pacing_skip = false;
  const int global_frame = g.global_frame;
  g = watch.before;
  g.global_frame = global_frame;
  // A key or button still held from the watch (the confirm of Back to list, the key that ended
  // the demo) was pressed on the watch: the screen that comes back sees it as held, not pressed.
  for (int& hold : g.key_hold) hold = 0;
  for (int& hold : g.pad_hold) hold = 0;
  sample_input();
  for (int& hold : g.key_hold) hold = hold > 0 ? 2 : 0;
  for (int& hold : g.pad_hold) hold = hold > 0 ? 2 : 0;
  config = watch.config_before;
  apply_volumes();
  god_mode = false;
  practice_play = PracticeMark{};
  practice_pause_choice = PracticePauseChoice::None;
  pacing = Pacing{};
  watch.active = false;
  check.reset();
  keep_player_files_unchanged(watch.files_kept_before);
  if (watch.demo) {
    g.func_state = SCENE_TITLE;
    g.title_music_started = 0;  // the title's music starts again
  } else {
    g.func_state = SCENE_REPLAYS;
  }
}

// The list shows the row so from now on, with the reason.
void mark_faulty(const std::string& path, ReplayState state, const std::string& reason) {
  note_replay_fault(path, state, reason);
  for (ReplayEntry& e : side.replays) {
    if (e.path != path) continue;
    e.state = state;
    e.reason = reason;
  }
}

void refuse(const std::string& path, const std::string& why) {
  fprintf(stderr, "Zentarok: cannot play %s: %s\n", printable_text(path).c_str(),
          printable_text(why).c_str());
  mark_faulty(path, ReplayState::Damaged, why);
}

bool begin(const std::string& path, bool demo) {
  std::string error;
  if (!read_replay_file(path, watch.replay, error)) {
    refuse(path, error);
    return false;
  }
  watch.before = g;
  watch.config_before = config;
  if (!restore_start(error)) {
    refuse(path, error);
    g = watch.before;
    config = watch.config_before;
    apply_volumes();
    god_mode = false;
    practice_play = PracticeMark{};
    return false;
  }
  pf->StopSound(assets.bgm_title);
  // Nothing the replay's input asks the game to save is written, a screenshot included.
  watch.files_kept_before = player_files_kept_unchanged();
  keep_player_files_unchanged(true);
  watch.path = path;
  watch.active = true;
  watch.demo = demo;
  watch.menu = WATCH_RESUME;
  for (int& h : watch.hold) h = 0;
  return true;
}

// One of the replay's iterations; false when the window closed.
bool replay_iteration(bool last_of_frame) {
  replay_input = input->next();
  pacing_skip = !last_of_frame;
  const int scene_before = g.func_state;
  const bool ok = main_loop_iteration();
  pacing_skip = false;
  replay_input = nullptr;
  watch.done += 1;
  // The same checks as the runner's: the play stops where it leaves the file, and nothing of
  // the input after that is ever played.
  const bool follows = check->after_iteration(scene_before);
  if (!follows) {
    watch.differs = true;
    fprintf(stderr, "Zentarok: replay %s %s\n", printable_text(watch.path).c_str(),
            printable_text(check->fault()).c_str());
    mark_faulty(watch.path, ReplayState::Differs, check->fault());
  }
  if (!follows || check->finished()) {
    watch.ended = true;
    watch.ended_frames = 0;
    pf->CaptureScreen(0, 0, SCREEN_W, SCREEN_H, assets.img_capture);
  }
  return ok;
}

void draw_mark() {
  draw_watch_mark({watch.demo, watch.speed, watch.replay.practice.part != NOT_PRACTICE,
                   watch.ended && watch.differs});
}

void paused_frame() {
  // A held arrow repeats, as on the other menus beside the game.
  if (hold_repeats(watch.hold[KEY_DOWN_ARROW])) {
    watch.menu = (watch.menu + 1) % WATCH_MENU_ITEMS;
    menu_sound(SE_SELECT);
  } else if (hold_repeats(watch.hold[KEY_UP_ARROW])) {
    watch.menu = (watch.menu + WATCH_MENU_ITEMS - 1) % WATCH_MENU_ITEMS;
    menu_sound(SE_SELECT);
  }
  draw_watch_pause_menu(watch.menu);
  draw_mark();
  // Back (X or Escape) resumes, and so does the pause key that opened the menu.
  if (pressed(KEY_PAUSE_ESC) || pressed(KEY_PAUSE_SPACE) || pressed(KEY_FOUR)) {
    watch.paused = false;
    return;
  }
  if (!pressed(KEY_CONFIRM)) return;
  menu_sound(SE_CONFIRM);
  watch.paused = false;
  std::string error;
  if (watch.menu == WATCH_RESTART) {
    stop_music();
    restore_start(error);
  } else if (watch.menu == WATCH_BACK) {
    leave();
  }
}

}  // namespace

void replay_watch_end() {
  if (watch.active) leave();
}

bool replay_watch_active() {
  return watch.active;
}

void replay_watch_forget() {
  if (watch.active) {
    // What a watch under way holds for the rest of the program, given back.
    replay_input = nullptr;
    pacing_skip = false;
    keep_player_files_unchanged(watch.files_kept_before);
  }
  watch.active = false;
  watch.demo = false;
  for (int& h : watch.hold) h = 0;
  for (int& h : watch.any_hold) h = 0;
  input.reset();
  check.reset();
}

WatchView replay_watch_view() {
  return {watch.done,  watch.replay.iterations, watch.speed, watch.paused,
          watch.ended, watch.differs,           watch.menu};
}

bool replay_watch_between_iterations() {
  if (!side.watch_request.empty()) {
    const std::string path = side.watch_request;
    const bool demo = side.watch_request_is_demo;
    side.watch_request.clear();
    side.watch_request_is_demo = false;
    begin(path, demo);
  }
  return watch.active;
}

bool replay_watch_frame() {
  if (pf->PumpMessages() != 0) return false;
  read_own_keys();
  if (watch.demo && watch.any_new_press) {
    // Any key takes the demo back to the title.
    leave();
    return true;
  }
  if (watch.ended) {
    if (pf->ClearScreen() != 0) return false;
    pf->DrawImage(0, 0, assets.img_capture, 0);
    draw_mark();
    pacing_step();
    if (watch.any_new_press || ++watch.ended_frames >= LAST_SCREEN_FRAMES) leave();
    return true;
  }
  if (!watch.paused && (pressed(KEY_PAUSE_ESC) || pressed(KEY_PAUSE_SPACE))) {
    // The frame on screen stays behind the menu (it is still in the drawing target).
    watch.paused = true;
    watch.menu = WATCH_RESUME;
    menu_sound(SE_SELECT);
    pf->CaptureScreen(0, 0, SCREEN_W, SCREEN_H, assets.img_capture);
    for (int& h : watch.hold) h += h > 0 ? 1 : 0;  // the same press does not resume it at once
  }
  if (watch.paused) {
    if (pf->ClearScreen() != 0) return false;
    paused_frame();
    pacing_step();
    return true;
  }
  watch.speed = watch.demo                  ? 1
                : watch.hold[KEY_FOUR] > 0  ? FASTER
                : watch.hold[KEY_TWICE] > 0 ? FAST
                                            : 1;
  for (int k = 0; k < watch.speed && !watch.ended; ++k) {
    // Pictures of the iterations in between are drawn over: the last one is shown.
    if (!replay_iteration(k + 1 == watch.speed)) return false;
    // The play's own pause menu is passed through unseen: a replay shows the play.
    for (int unseen = 0; unseen < UNSEEN_PER_FRAME && !watch.ended && g.func_state == SCENE_PAUSE &&
                         g.game_over == 0;
         ++unseen) {
      if (!replay_iteration(false)) return false;
    }
  }
  draw_mark();
  return true;
}
