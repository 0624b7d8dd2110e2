// Playing a replay back: the program starts as usual up to the title (pictures and sounds loaded),
// then the game record becomes the play's first frame and the recorded input drives it.
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "app/runner/frame_times.h"
#include "app/runner/run.h"
#include "app/runner/scripted_platform.h"
#include "files/replay_file.h"
#include "platform/user_files.h"
#include "record/game.h"
#include "record/scenes.h"
#include "session/invariants.h"
#include "session/main_loop.h"
#include "session/practice_run.h"
#include "session/replay_check.h"
#include "session/replay_recorder.h"
#include "session/replay_start.h"
#include "session/replay_watch.h"
#include "session/resets.h"
#include "shared/pacing.h"
#include "shared/play_options.h"
#include "shared/settings.h"
#include "shared/sound.h"

namespace {

// Start-up reaches the title in four iterations headless; a window loads at once here too.
constexpr int START_UP_ITERATIONS_MAX = 100;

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

// Watching in a window is the game's own watch, with its study keys, on the real keyboard: the
// replay's input reaches the game as the watch hands it out. It ends at the play's end (its last
// screen is not waited out), when the window closes, or when the watcher leaves it.
struct WindowWatch {
  WatchView last{};
  bool closed = false;
};

WindowWatch watch_in_window(const Replay& replay, const std::string& name, Platform* window,
                            const std::function<bool()>& present) {
  WindowWatch w;
  Platform* const scripted = pf;
  pf = window;
  if (!replay_watch_begin(replay, name, false)) {
    pf = scripted;
    return w;
  }
  for (;;) {
    if (!replay_watch_active()) break;
    w.last = replay_watch_view();
    if (w.last.ended) break;
    if (!main_loop_body() || !present()) {
      w.closed = true;
      break;
    }
  }
  pf = scripted;
  return w;
}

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
  ReplayCheck check(replay);
  bool viewer_closed = false;
  bool watch_left = false;  // the watcher left the watch before the play's end
  std::string watch_fault;  // where a watched play left its file
  // The title's record, from which the watch in a window begins.
  const std::unique_ptr<ProgramAside> title(options.window ? new ProgramAside : nullptr);
  if (title) put_program_aside(*title);
  if (!running) {
    viewer_closed = options.window;
    check.stopped("the game stopped before the play's first frame");
  } else if (!place_replay_start(replay, why)) {
    result = failure(2, "cannot play replay " + options.replay + ": " + why);
    running = false;
  }

  if (running && options.window) {
    // The watch puts the play's first frame in place itself, from the title's record.
    put_program_back(*title, PutBack::THE_SAME);
    const WindowWatch w = watch_in_window(replay, options.replay, platform, present);
    result.iterations = static_cast<int>(w.last.done);
    const std::string fault = replay_watch_fault();
    replay_watch_forget();  // the record stays where the watch stopped
    viewer_closed = w.closed || !w.last.ended;
    running = false;
    if (w.last.ended && w.last.differs) {
      watch_fault = fault;
    } else if (!w.last.ended) {
      viewer_closed = w.closed;
      watch_left = !w.closed;
    }
  }
  ReplayInput input(replay);
  while (running && !check.finished()) {
    // The pause menu is run through unseen and unheard: a replay shows the play.
    const bool shown = options.window && !replay_passes_unseen();
    scripted.set_fast_forward(!shown);
    const InputFrame* in = input.next();
    if (in == nullptr) break;  // cannot happen: the reader made the runs add up to the iterations
    scripted.begin_iteration(*in);
    const int scene_before = g.func_state;
    if (!main_loop_body()) {
      // In a window the platform ends the loop when the viewer closes it; headless only the
      // game itself can.
      viewer_closed = options.window;
      check.stopped("the game stopped running in iteration " + std::to_string(check.done() + 1));
      break;
    }
    result.iterations = static_cast<int>(check.done() + 1);
    if (!check.after_iteration(scene_before)) break;
    if (shown) {
      if (!present()) {
        viewer_closed = true;
        check.stopped("the window was closed in iteration " + std::to_string(check.done()));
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
  if (result.status != 0) {
    // A failed start says so already.
  } else if (viewer_closed) {
    // Closing the window is the viewer's choice, not a fault of the file; but what was not
    // played was not checked.
    result.summary = "replay " + options.replay + ": watched " + std::to_string(result.iterations) +
                     " of its " + check.holds() + "; the window was closed, so it is not verified";
  } else if (watch_left) {
    result.summary = "replay " + options.replay + ": watched " + std::to_string(result.iterations) +
                     " of its " + check.holds() + "; the watch was left, so it is not verified";
  } else if (!watch_fault.empty()) {
    result = failure(RUN_REPLAY_DIFFERS, "replay " + options.replay + " " + watch_fault);
  } else if (!check.fault().empty()) {
    result = failure(RUN_REPLAY_DIFFERS, "replay " + options.replay + " " + check.fault());
  } else {
    result.summary = "replay " + options.replay + ": " + check.holds() + ", " +
                     std::to_string(replay.checkpoints.size()) +
                     " checkpoints and the final hash match";
  }
  if (frame_times.is_open() && !frame_times.finish() && result.status == 0)
    result = failure(2, "cannot write frame times " + options.frame_times);
  return result;
}
