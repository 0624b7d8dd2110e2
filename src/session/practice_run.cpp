#include "session/practice_run.h"

#include <cstdio>

#include "frontend/side_screens.h"
#include "platform/null_platform.h"
#include "platform/platform.h"
#include "play/play_start.h"
#include "player/ship.h"
#include "record/game.h"
#include "record/scenes.h"
#include "session/iteration.h"
#include "session/resets.h"
#include "shared/assets.h"
#include "shared/input.h"
#include "shared/pacing.h"
#include "shared/play_options.h"
#include "shared/random.h"
#include "shared/sound.h"

namespace {

// The way to a start inside the game is always played with the same random numbers, so a part
// starts the same every time; the practice itself plays on with the program's own.
constexpr uint64_t APPROACH_SEED = 1;
// Far more than the whole stage takes.
constexpr int APPROACH_FRAMES_MAX = 30000;

// A platform on which the approach draws, sounds and waits for nothing, with the shot held.
class ApproachPlatform : public NullPlatform {
 public:
  ApproachPlatform() { keys[KEY_Z] = 1; }
  bool DrawsAnything() const override { return false; }
};

// The part's first frame and the program as the title left it; made once, copied, never
// allocated.
ProgramAside part_start;
ProgramAside before_practice;
bool before_practice_kept = false;

// The frame the phase has just begun: the boss's step that began it has run once.
bool phase_begun(int phase) {
  return g.boss_active == 1 && g.boss_phase == phase && g.boss_state == BOSS_PAUSE &&
         g.boss_cnt == 1;
}

void approach(int phase) {
  Platform* const real = pf;
  const bool god = god_mode;
  const InputFrame input = input_read;
  // The approach holds the shot on a platform of its own: the program's clock and the keys held
  // now are put back after it.
  const ProgramNow now = program_now();
  ApproachPlatform quiet;
  pf = &quiet;
  god_mode = true;
  // Played by the loop's own iteration, unpaced: the frame rate the player sees is not touched.
  pacing_skip = true;
  seed_random(APPROACH_SEED);
  g.func_state = SCENE_PLAY;
  int frames = 0;
  while (!phase_begun(phase) && frames < APPROACH_FRAMES_MAX && main_loop_iteration()) frames += 1;
  pacing_skip = false;
  pf = real;
  god_mode = god;
  input_read = input;
  keep_program_now(now);
  for (int& request : g.se_request) request = 0;
  if (!phase_begun(phase))
    fprintf(stderr, "Zentarok: the practice start was not reached in %d frames.\n", frames);
}

void show_result() {
  side.practice_result = practice_result(side.practice.part);
  // The last frame is still in the drawing target: it stays behind the result. A part that ended
  // as the pause began keeps the field the pause captured.
  if (g.func_state == SCENE_PLAY) pf->CaptureScreen(0, 0, SCREEN_W, SCREEN_H, assets.img_capture);
  stop_music();
  g.func_state = SCENE_PRACTICE_RESULT;
}

void leave_practice(int scene) {
  put_program_back(before_practice, PutBack::GOES_ON);
  g.func_state = scene;
  side.practice_active = false;
  before_practice_kept = false;
}

}  // namespace

void practice_build_start() {
  const PracticeChoice& c = side.practice;
  const uint64_t rng = g.rng_state;
  init_play_data();
  play_reset();
  g.difficulty = c.difficulty;
  g.player.hp = player_hp_max();
  if (c.part != PART_STAGE) approach(practice_part_phase(c.part));
  g.rng_state = rng;
  ship_full_stock(c.power);
  g.player.cnt = 0;
  g.game_over = 0;
  g.bright_level = 255;
  g.func_state = SCENE_PLAY;
}

int practice_part_here() {
  if (g.func_state != SCENE_PLAY || g.boss_defeats >= BOSS_APPEARANCES) return NOT_PRACTICE;
  const int part = g.boss_active == 1 ? PART_PHASE_FIRST + g.boss_phase : PART_STAGE;
  if (part < 0 || part >= PRACTICE_PARTS || practice_part_over(part)) return NOT_PRACTICE;
  return part;
}

void practice_take_over(int part, const ProgramAside& before) {
  before_practice = before;
  before_practice_kept = true;
  side.practice = PracticeChoice{g.difficulty, part, g.player.power};
  side.practice_active = true;
  side.practice_start_requested = false;
  side.practice_leave_to = 0;
  side.practice_result = RESULT_NONE;
  practice_play = PracticeMark{part, g.player.power, true};
  practice_pause_choice = PracticePauseChoice::None;
  put_program_aside(part_start);
  resume_music();
}

void practice_run_forget() {
  before_practice_kept = false;
  side.practice_active = false;
  side.practice_start_requested = false;
  side.practice_leave_to = 0;
  side.practice_result = RESULT_NONE;
}

bool practice_part_over(int part) {
  if (g.func_state != SCENE_PLAY && g.func_state != SCENE_PAUSE) return false;
  if (g.player.state == SHIP_RESPAWN_GLIDE || g.game_over != 0) return true;
  if (part == PART_STAGE) return g.boss_active == 1;
  if (part == PART_FIRST_APPEARANCE) return g.boss_active == 0;
  return !(g.boss_active == 1 && g.boss_phase == practice_part_phase(part));
}

int practice_result(int part) {
  const Player& p = g.player;
  if (p.state == SHIP_RESPAWN_GLIDE || g.game_over != 0) return RESULT_LOST;
  if (part == PART_STAGE) return RESULT_REACHED;
  if (g.boss_hp > 0) return RESULT_TIMED_OUT;
  return p.bombs < BOMBS_PER_SHIP ? RESULT_BEATEN : RESULT_CAPTURED;
}

void practice_between_iterations() {
  if (practice_pause_choice != PracticePauseChoice::None) {
    // A practice retries its own part from its pause menu, and leaves to the title.
    if (side.practice_active) {
      if (practice_pause_choice == PracticePauseChoice::Retry) {
        side.practice_start_requested = true;
      } else {
        side.practice_leave_to = SCENE_TITLE;
      }
    }
    practice_pause_choice = PracticePauseChoice::None;
  }
  if (side.practice_start_requested) {
    side.practice_start_requested = false;
    side.practice_result = RESULT_NONE;
    if (!before_practice_kept) {
      put_program_aside(before_practice);
      before_practice_kept = true;
    }
    if (!side.practice_active) {
      // The first start of this choice: built once, then copied for every retry.
      practice_build_start();
      side.practice_active = true;
      practice_play = PracticeMark{side.practice.part, side.practice.power};
      put_program_aside(part_start);
    } else {
      const uint64_t rng = g.rng_state;
      put_program_back(part_start, PutBack::GOES_ON);
      g.rng_state = rng;
    }
    resume_music();
    return;
  }
  if (side.practice_leave_to != 0) {
    const int scene = side.practice_leave_to;
    side.practice_leave_to = 0;
    if (before_practice_kept) leave_practice(scene);
    return;
  }
  if (side.practice_active && practice_part_over(side.practice.part)) show_result();
}
