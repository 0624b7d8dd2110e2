// Playing a replay back: the program starts as usual up to the title (pictures and sounds loaded),
// then the game record becomes the play's first frame and the recorded input drives it.
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "app/runner/frame_times.h"
#include "app/runner/run.h"
#include "app/runner/scripted_platform.h"
#include "platform/user_files.h"
#include "shell/game.h"
#include "shell/invariants.h"
#include "shell/main_loop.h"
#include "shell/pacing.h"
#include "shell/play_options.h"
#include "shell/practice_run.h"
#include "shell/replay_file.h"
#include "shell/replay_recorder.h"
#include "shell/replay_start.h"
#include "shell/resets.h"
#include "shell/scenes.h"
#include "shell/settings.h"
#include "shell/sound.h"

namespace {

// Start-up reaches the title in four iterations headless; a window loads at once here too.
constexpr int START_UP_ITERATIONS_MAX = 100;

std::string hex(uint64_t h) {
  char text[20];
  snprintf(text, sizeof text, "%016" PRIx64, h);
  return text;
}

// Nothing of the player's changes while a replay plays, whatever its input asks the game to save.
class PlayerFilesKept {
 public:
  PlayerFilesKept() : before_(player_files_kept_unchanged()) { keep_player_files_unchanged(true); }
  ~PlayerFilesKept() { keep_player_files_unchanged(before_); }
  PlayerFilesKept(const PlayerFilesKept&) = delete;
  PlayerFilesKept& operator=(const PlayerFilesKept&) = delete;

 private:
  bool before_;
};

}  // namespace

RunResult run_replay(const RunOptions& options, Platform* platform) {
  const PlayerFilesKept kept;
  Replay replay;
  std::string why;
  if (!read_replay_file(options.replay, replay, why))
    return failure(2, "cannot play replay " + options.replay + ": " + why);
  FrameTimes frame_times;
  if (!options.frame_times.empty() &&
      !frame_times.open(from_start_dir(options.frame_times),
                        START_UP_ITERATIONS_MAX + 1 + static_cast<int>(replay.iterations)))
    return failure(2, "cannot write frame times " + options.frame_times + ": " + strerror(errno));
  if (!options.dir.empty() && chdir(options.dir.c_str()) != 0)
    return failure(2, "cannot enter directory " + options.dir + ": " + strerror(errno));

  ScriptedPlatform scripted(platform, options.render);
  Platform* previous = nullptr;
  // The seed does not matter: the replay brings the random state.
  RunResult result = start_scripted_game(scripted, 1, previous);
  if (result.status != 0) return result;
  const auto present = [&frame_times] { return present_frame(frame_times); };

  bool running = present();
  for (int i = 0; running && g.func_state != SCENE_TITLE; ++i) {
    scripted.begin_iteration(InputFrame{});
    running = i < START_UP_ITERATIONS_MAX && main_loop_body() && present();
  }
  // Why playback stopped before the file's end iteration, if it did.
  std::string stopped;
  bool viewer_closed = false;
  if (!running) {
    viewer_closed = options.window;
    stopped = "the game stopped before the play's first frame";
  } else if (!place_replay_start(replay, why)) {
    result = failure(2, "cannot play replay " + options.replay + ": " + why);
    running = false;
  }

  ReplayInput input(replay);
  for (uint32_t iter = 0; running && iter < replay.iterations; ++iter) {
    // The pause menu is run through unseen and unheard: a replay shows the play.
    const bool shown = options.window && g.func_state != SCENE_PAUSE;
    scripted.set_fast_forward(!shown);
    const InputFrame* in = input.next();
    if (in == nullptr) break;  // cannot happen: the reader made the runs add up to the iterations
    scripted.begin_iteration(*in);
    const int scene_before = g.func_state;
    const uint32_t done = iter + 1;
    if (!main_loop_body()) {
      // In a window the platform ends the loop when the viewer closes it; headless only the
      // game itself can.
      viewer_closed = options.window;
      stopped = "the game stopped running in iteration " + std::to_string(done);
      break;
    }
    result.iterations = static_cast<int>(done);
    if (done % REPLAY_CHECKPOINT_INTERVAL == 0) {
      const size_t k = done / REPLAY_CHECKPOINT_INTERVAL - 1;
      const uint64_t now = game_digest();
      if (now != replay.checkpoints[k]) {
        result =
            failure(RUN_REPLAY_DIFFERS, "replay " + options.replay + " differs at checkpoint " +
                                            std::to_string(k + 1) + " (iteration " +
                                            std::to_string(done) + "): state hash " + hex(now) +
                                            ", recorded " + hex(replay.checkpoints[k]));
        break;
      }
    }
    // The play's input ends where the play ends: nothing after it is ever played, and a play
    // recorded as ended by the game must end so in its last iteration.
    ReplayEnd why = ReplayEnd::Title;
    const bool ended = play_ended(scene_before, why);
    const bool last = done == replay.iterations;
    if (ended && (!last || why != replay.end)) {
      stopped = std::string("the play ended (") + replay_end_name(why) + ") in iteration " +
                std::to_string(done);
      break;
    }
    if (last && !ended && replay_end_is_the_games(replay.end)) {
      stopped = "the play was still going after its last iteration";
      break;
    }
    if (shown) {
      if (!present()) {
        viewer_closed = true;
        stopped = "the window was closed in iteration " + std::to_string(done);
        break;
      }
    } else {
      pacing = Pacing{};  // the first frame shown after the pause starts its own pacing
    }
  }
  scripted.set_fast_forward(false);
  game_shutdown();
  pf = previous;
  if (options.hash) result.hash = game_hash();
  const std::string holds =
      std::to_string(replay.iterations) + " iterations (" + replay_end_name(replay.end) + ")";
  if (result.status != 0) {
    // A failed start or a checkpoint that differs says so already.
  } else if (viewer_closed) {
    // Closing the window is the viewer's choice, not a fault of the file; but what was not
    // played was not checked.
    result.summary = "replay " + options.replay + ": watched " + std::to_string(result.iterations) +
                     " of its " + holds + "; the window was closed, so it is not verified";
  } else if (!stopped.empty()) {
    result = failure(RUN_REPLAY_DIFFERS, "replay " + options.replay +
                                             " does not play as recorded: " + stopped +
                                             ", the file holds " + holds);
  } else {
    Replay played;
    note_end_place(played);
    const uint64_t final_digest = game_digest();
    if (final_digest != replay.final_hash) {
      result = failure(RUN_REPLAY_DIFFERS,
                       "replay " + options.replay + " differs at its end (iteration " +
                           std::to_string(replay.iterations) + "): state hash " +
                           hex(final_digest) + ", recorded " + hex(replay.final_hash));
    } else if (replay.end_place_known && (played.end_stage_frame != replay.end_stage_frame ||
                                          played.end_boss_phase != replay.end_boss_phase)) {
      result = failure(RUN_REPLAY_DIFFERS,
                       "replay " + options.replay + " ends at stage frame " +
                           std::to_string(played.end_stage_frame) + ", boss phase " +
                           std::to_string(played.end_boss_phase) + ", its header says " +
                           std::to_string(replay.end_stage_frame) + ", boss phase " +
                           std::to_string(replay.end_boss_phase));
    } else if (replay.end == ReplayEnd::PracticeEnd && replay.practice_result != RESULT_NONE &&
               practice_result(replay.practice.part) != replay.practice_result) {
      result = failure(RUN_REPLAY_DIFFERS,
                       "replay " + options.replay + " ends its practice with result " +
                           std::to_string(practice_result(replay.practice.part)) +
                           ", its header says " + std::to_string(replay.practice_result));
    } else {
      result.summary = "replay " + options.replay + ": " + holds + ", " +
                       std::to_string(replay.checkpoints.size()) +
                       " checkpoints and the final hash match";
    }
  }
  if (frame_times.is_open() && !frame_times.finish() && result.status == 0)
    result = failure(2, "cannot write frame times " + options.frame_times);
  return result;
}
