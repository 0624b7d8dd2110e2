#include "session/replay_watch.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "files/replay_file.h"
#include "files/replay_list.h"
#include "frontend/menu_cursor.h"
#include "frontend/side_screens.h"
#include "frontend/study_overlay.h"
#include "frontend/watch_screen.h"
#include "platform/null_platform.h"
#include "platform/platform.h"
#include "platform/printable_text.h"
#include "platform/user_files.h"
#include "record/game.h"
#include "record/player_state.h"
#include "record/scenes.h"
#include "render/dim.h"
#include "render/readability.h"
#include "render/render.h"
#include "session/iteration.h"
#include "session/practice_run.h"
#include "session/replay_check.h"
#include "session/replay_snapshots.h"
#include "session/replay_start.h"
#include "session/resets.h"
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

// The watch's own keys, read from the real keyboard, apart from the replay's input. The study's
// are keys no menu and no play reads: Tab, P, comma, full stop, Page Up and Page Down, Return
// (play from here), and the arrows left and right (up and down only outside the pause menu).
enum WatchKey {
  KEY_PAUSE_ESC,
  KEY_PAUSE_SPACE,
  KEY_CONFIRM,
  KEY_TWICE,
  KEY_FOUR,
  KEY_UP_ARROW,
  KEY_DOWN_ARROW,
  KEY_STUDY,
  KEY_BACK,
  KEY_ON,
  KEY_HOLD,
  KEY_FRAME_BACK,
  KEY_FRAME_ON,
  KEY_MARK_BACK,
  KEY_MARK_ON,
  KEY_TAKE_OVER,
  WATCH_KEYS
};
constexpr int KEY_RETURN = 0x1C, KEY_TAB = 0x0F, KEY_P = 0x19, KEY_COMMA = 0x33,
              KEY_FULL_STOP = 0x34, KEY_PAGE_UP = 0xC9, KEY_PAGE_DOWN = 0xD1;
constexpr int kWatchKeyCode[WATCH_KEYS] = {
    KEY_ESCAPE, KEY_SPACE, KEY_Z, KEY_Z,     KEY_X,         KEY_UP,      KEY_DOWN,      KEY_TAB,
    KEY_LEFT,   KEY_RIGHT, KEY_P, KEY_COMMA, KEY_FULL_STOP, KEY_PAGE_UP, KEY_PAGE_DOWN, KEY_RETURN};

// How far the arrows seek.
constexpr uint32_t SEEK_STEP = 5 * FRAMES_PER_SECOND;
// A held key acts again after this many frames, then every REPEAT_EVERY.
constexpr int REPEAT_AFTER = 20, REPEAT_EVERY = 4;
constexpr int SLOWEST = 4;

// What studying adds to watching.
struct Study {
  bool on = false;      // the timeline, the keys held and the hitbox are shown
  bool paused = false;  // held on one frame
  int slow = 1;         // a shown frame every this many display frames
  int slow_wait = 0;
  bool picture = false;  // the frame shown is kept in img_capture
  bool scanned = false;  // the whole file was played once for its marks and snapshots
  StudyMark marks[STUDY_MARK_MAX] = {};
  int mark_count = 0;
  uint32_t marks_through = 0;  // the iterations whose marks are noted
  InputFrame last_input{};     // the input of the frame shown
};

struct Watch {
  bool active = false;
  Replay replay;
  bool paused = false;
  int menu = WATCH_RESUME;
  bool ended = false;
  int ended_frames = 0;
  int hold[WATCH_KEYS] = {};
  int any_hold[KEY_COUNT] = {};  // every key of the keyboard, for "any key"
  bool any_new_press = false;
  std::string path;
  ProgramAside before;  // the program as the list left it
  int speed = 1;
  bool demo = false;           // the title's demo: any key ends it, and it goes back to the title
  bool can_take_over = false;  // Return plays on from the moment shown, as a practice
  bool files_kept_before = false;  // whether player files were kept unchanged before the watch
  bool differs = false;            // the play left the file: it stopped there
};

Watch watch;
std::optional<ReplayPosition> position;
ReplaySnapshots snapshots;
Study study;

// Where the seek plays: it draws, sounds and waits for nothing.
class QuietPlatform : public NullPlatform {
 public:
  bool DrawsAnything() const override { return false; }
};

// The watch's own sounds go straight to the platform: the replay's record stays untouched.
void menu_sound(int id) {
  pf->PlaySound(assets.se_handle[id], PLAY_BACK, 1);
}

bool pressed(WatchKey k) {
  return watch.hold[k] == 1;
}

bool pressed_or_repeating(WatchKey k) {
  const int h = watch.hold[k];
  return h == 1 || (h > REPEAT_AFTER && (h - REPEAT_AFTER) % REPEAT_EVERY == 0);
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
  position.emplace(watch.replay);
  position->read = input_read;
  watch.differs = false;
  watch.paused = false;
  watch.ended = false;
  resume_music();
  return true;
}

void leave() {
  stop_music();
  replay_input = nullptr;
  pacing_skip = false;
  put_program_back(watch.before, PutBack::GOES_ON);
  // A key or button still held from the watch (the confirm of Back to list, the key that ended
  // the demo) was pressed on the watch: the screen that comes back sees it as held, not pressed.
  for (int& hold : g.key_hold) hold = 0;
  for (int& hold : g.pad_hold) hold = 0;
  sample_input();
  for (int& hold : g.key_hold) hold = hold > 0 ? 2 : 0;
  for (int& hold : g.pad_hold) hold = hold > 0 ? 2 : 0;
  pacing = Pacing{};  // the screen that comes back starts its own pacing
  watch.active = false;
  position.reset();
  snapshots.close();
  study_shows_hit_marks = false;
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

// Begins watching `replay` (kept as the watch's own copy); `path` names it in messages and in
// the list.
bool begin(const Replay& replay, const std::string& path, bool demo, bool can_take_over) {
  std::string error;
  watch.replay = replay;
  put_program_aside(watch.before);
  if (!restore_start(error)) {
    refuse(path, error);
    put_program_back(watch.before, PutBack::THE_SAME);
    return false;
  }
  pf->StopSound(assets.bgm_title);
  // Nothing the replay's input asks the game to save is written, a screenshot included.
  watch.files_kept_before = player_files_kept_unchanged();
  keep_player_files_unchanged(true);
  watch.path = path;
  watch.active = true;
  watch.demo = demo;
  watch.can_take_over = can_take_over && !demo;
  watch.menu = WATCH_RESUME;
  for (int& h : watch.hold) h = 0;
  study = Study{};
  snapshots.open(watch.replay);
  snapshots.note(*position);
  return true;
}

bool begin(const std::string& path, bool demo) {
  std::string error;
  Replay replay;
  if (!read_replay_file(path, replay, error)) {
    refuse(path, error);
    return false;
  }
  return begin(replay, path, demo, true);
}

// What the marks compare an iteration's end with.
struct MarkBefore {
  int ship_state, bomb_active, boss_active, boss_phase;
};

MarkBefore mark_before() {
  return {g.player.state, g.bomb_active, g.boss_active, g.boss_phase};
}

void add_mark(uint32_t at, StudyMarkKind kind) {
  if (study.mark_count < STUDY_MARK_MAX) study.marks[study.mark_count++] = {at, kind};
}

// The marks of the iteration just played, once each: a seek back plays it again.
void note_marks(const MarkBefore& b, uint32_t at) {
  if (at <= study.marks_through) return;
  study.marks_through = at;
  if (b.ship_state != SHIP_RESPAWN_GLIDE && g.player.state == SHIP_RESPAWN_GLIDE)
    add_mark(at, StudyMarkKind::ShipLost);
  if (b.bomb_active == 0 && g.bomb_active != 0) add_mark(at, StudyMarkKind::Bomb);
  if (g.boss_active == 1 && (b.boss_active == 0 || b.boss_phase != g.boss_phase))
    add_mark(at, StudyMarkKind::PhaseBegun);
}

// One of the replay's iterations; false when the window closed. `shown`: the last of a shown
// frame (paced); `quiet`: a seek's, whose fault is told when the watch itself reaches it.
bool replay_iteration(bool shown, bool quiet = false) {
  const MarkBefore before = mark_before();
  const InputFrame* in = position->input.next();
  if (in != nullptr) study.last_input = *in;
  replay_input = in;
  pacing_skip = !shown;
  const int scene_before = g.func_state;
  const bool ok = main_loop_iteration();
  pacing_skip = false;
  replay_input = nullptr;
  position->done += 1;
  position->read = input_read;
  // The same checks as the runner's: the play stops where it leaves the file, and nothing of
  // the input after that is ever played.
  const bool follows = position->check.after_iteration(scene_before);
  note_marks(before, position->done);
  if (follows && !position->check.finished()) snapshots.note(*position);
  if (!follows && !quiet) {
    fprintf(stderr, "Zentarok: replay %s %s\n", printable_text(watch.path).c_str(),
            printable_text(position->check.fault()).c_str());
    mark_faulty(watch.path, ReplayState::Differs, position->check.fault());
  }
  if (!follows || position->check.finished()) {
    watch.differs = !follows;
    watch.ended = true;
    watch.ended_frames = 0;
    pf->CaptureScreen(0, 0, SCREEN_W, SCREEN_H, assets.img_capture);
  }
  return ok;
}

// The play's own pause menu is passed through unseen: a replay shows the play.
bool pass_pause_menu(bool quiet) {
  for (int unseen = 0; unseen < UNSEEN_PER_FRAME && !watch.ended && replay_passes_unseen();
       ++unseen) {
    if (!replay_iteration(false, quiet)) return false;
  }
  return true;
}

// The frame at the watch's position, drawn from the record (a play frame) and kept for the
// frames that show it again.
void draw_position() {
  if (pf->ClearScreen() != 0) return;
  if (g.func_state == SCENE_PLAY) {
    replay_input = &study.last_input;  // the hitbox reads the slow key as the frame had it
    draw_play_frame();
    replay_input = nullptr;
  }
  pf->CaptureScreen(0, 0, SCREEN_W, SCREEN_H, assets.img_capture);
  study.picture = true;
}

// Plays without drawing, sound or waiting from the latest snapshot at or before `target` (or
// from where the watch is, when that is nearer) to `target` iterations played; the last
// iteration of the file is left to be played in view, so its end shows as it ends (but for the
// scan, which plays it for its marks).
void seek(uint32_t target, bool to_end = false) {
  const uint32_t last = watch.replay.iterations - (to_end || watch.replay.iterations == 0 ? 0 : 1);
  if (target > last) target = last;
  if (watch.ended && target >= position->done) return;
  const int k = snapshots.latest_at_or_before(target);
  if (k >= 0 && (target < position->done || snapshots.iteration_of(k) > position->done)) {
    snapshots.restore(k, *position);
    input_read = position->read;
    watch.ended = false;
    watch.differs = false;
  }
  stop_music();
  Platform* const real = pf;
  QuietPlatform quiet;
  pf = &quiet;
  bool running = true;
  while (running && position->done < target && !watch.ended)
    running = replay_iteration(false, true);
  if (running) pass_pause_menu(true);
  pf = real;
  resume_music();
  draw_position();
  if (watch.differs) {
    // It left the file on the way: said here, where the watch now stands.
    fprintf(stderr, "Zentarok: replay %s %s\n", printable_text(watch.path).c_str(),
            printable_text(position->check.fault()).c_str());
    mark_faulty(watch.path, ReplayState::Differs, position->check.fault());
  }
}

// Plays the whole file once, unseen, for its marks and snapshots, then goes back to where the
// watch stood (what the first study key does).
void scan() {
  study.scanned = true;
  const uint32_t here = position->done;
  seek(std::min<uint32_t>(watch.replay.iterations, SNAPSHOT_MAX * SNAPSHOT_INTERVAL), true);
  seek(here);
}

// The mark after (or before) the watch's position, as an iteration to seek to; the position
// itself when there is none.
uint32_t neighbour_mark(bool ahead) {
  const uint32_t here = position->done;
  uint32_t found = here;
  for (int k = 0; k < study.mark_count; ++k) {
    const uint32_t at = study.marks[k].at;
    if (ahead && at > here) return at;
    if (!ahead && at < here) found = at;
  }
  return found;
}

// Play from here: the moment shown becomes the start of a practice of the part it is in, played
// with the player's own settings and recorded as a practice of its own. False where the moment
// is inside no part: a ship being lost, the stage won, a menu.
bool take_over() {
  const int part = practice_part_here();
  if (part == NOT_PRACTICE) return false;
  stop_music();
  replay_input = nullptr;
  pacing_skip = false;
  pacing = Pacing{};
  config = watch.before.config;
  apply_volumes();
  god_mode = false;
  watch.active = false;
  position.reset();
  snapshots.close();
  study = Study{};
  study_shows_hit_marks = false;
  keep_player_files_unchanged(watch.files_kept_before);
  menu_sound(SE_CONFIRM);
  practice_take_over(part, watch.before);
  return true;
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
  draw_watch_pause_menu(watch.menu, watch.can_take_over);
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
  position.reset();
  snapshots.close();
  study = Study{};
  study_shows_hit_marks = false;
}

WatchView replay_watch_view() {
  return {position ? position->done : 0,
          watch.replay.iterations,
          watch.speed,
          watch.paused,
          watch.ended,
          watch.differs,
          watch.menu};
}

std::string replay_watch_fault() {
  return position ? position->check.fault() : std::string();
}

bool replay_watch_begin(const Replay& replay, const std::string& name, bool can_take_over) {
  return begin(replay, name, false, can_take_over);
}

void replay_watch_seek(uint32_t iteration) {
  if (!watch.active) return;
  study.scanned = true;  // what is sought is what is known
  seek(iteration, true);
}

StudyFacts replay_watch_study() {
  return {study.marks,      study.mark_count,       study.marks_through,
          snapshots.kept(), snapshots.bytes_used(), snapshots.bytes_reserved()};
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

namespace {

// The study's keys, while watching (not in the pause menu). True when one acted.
bool study_keys() {
  const bool any = pressed(KEY_STUDY) || pressed_or_repeating(KEY_BACK) ||
                   pressed_or_repeating(KEY_ON) || pressed(KEY_HOLD) ||
                   pressed_or_repeating(KEY_FRAME_BACK) || pressed_or_repeating(KEY_FRAME_ON) ||
                   pressed(KEY_MARK_BACK) || pressed(KEY_MARK_ON) || pressed(KEY_UP_ARROW) ||
                   pressed(KEY_DOWN_ARROW);
  if (!any) return false;
  if (!study.on || pressed(KEY_STUDY)) {
    // The first study key shows the study, and finds the play's marks ahead; Tab hides it again.
    study.on = !study.on || !pressed(KEY_STUDY);
    study_shows_hit_marks = study.on;
    study.paused = study.paused && study.on;
    study.slow = study.on ? study.slow : 1;
    if (study.on && !study.scanned) scan();
    if (pressed(KEY_STUDY)) return true;
  }
  const uint32_t here = position->done;
  if (pressed(KEY_UP_ARROW)) study.slow = std::max(1, study.slow / 2);
  if (pressed(KEY_DOWN_ARROW)) study.slow = std::min(SLOWEST, study.slow * 2);
  if (pressed(KEY_HOLD)) study.paused = !study.paused;
  if (pressed_or_repeating(KEY_BACK)) seek(here > SEEK_STEP ? here - SEEK_STEP : 0);
  if (pressed_or_repeating(KEY_ON)) seek(here + SEEK_STEP);
  if (pressed(KEY_MARK_BACK)) seek(neighbour_mark(false));
  if (pressed(KEY_MARK_ON)) seek(neighbour_mark(true));
  if (pressed_or_repeating(KEY_FRAME_BACK)) {
    study.paused = true;
    seek(here > 0 ? here - 1 : 0);
  }
  if (pressed_or_repeating(KEY_FRAME_ON)) {
    study.paused = true;
    if (!watch.ended && replay_iteration(true) && pass_pause_menu(false) && !watch.ended) {
      pf->CaptureScreen(0, 0, SCREEN_W, SCREEN_H, assets.img_capture);
      study.picture = true;
    }
  }
  return true;
}

void draw_study() {
  if (!study.on) return;
  draw_study_overlay({position->done, watch.replay.iterations,
                      std::max(study.marks_through, position->done), study.marks, study.mark_count,
                      controls_held(study.last_input), study.slow, watch.speed, study.paused});
}

// A display frame that shows the frame kept (a pause or a slow frame); false when the window
// closed.
bool show_kept_frame() {
  pacing_step();
  if (pf->ClearScreen() != 0) return false;
  pf->DrawImage(0, 0, assets.img_capture, 0);
  return true;
}

}  // namespace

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
  if (watch.can_take_over && pressed(KEY_TAKE_OVER) && take_over()) {
    // The frame shown stays on screen until the practice draws its first.
    pacing_step();
    return true;
  }
  if (!watch.demo && study_keys()) {
    if (watch.ended) return true;
    if (!show_kept_frame()) return false;
    draw_study();
    draw_mark();
    return true;
  }
  // Held on a frame, or slowed: the frame kept is shown again.
  if (study.on && (study.paused || (study.slow > 1 && ++study.slow_wait % study.slow != 0))) {
    if (!study.picture) draw_position();
    if (!show_kept_frame()) return false;
    draw_study();
    draw_mark();
    return true;
  }
  for (int k = 0; k < watch.speed && !watch.ended; ++k) {
    // Pictures of the iterations in between are drawn over: the last one is shown.
    if (!replay_iteration(k + 1 == watch.speed)) return false;
    if (!pass_pause_menu(false)) return false;
  }
  study.picture = false;
  if (study.on && !watch.ended) {
    // Kept before the study draws over it, for the slow and paused frames.
    pf->CaptureScreen(0, 0, SCREEN_W, SCREEN_H, assets.img_capture);
    study.picture = true;
  }
  draw_study();
  draw_mark();
  return true;
}
