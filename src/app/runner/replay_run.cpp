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
#include "shell/game.h"
#include "shell/invariants.h"
#include "shell/main_loop.h"
#include "shell/pacing.h"
#include "shell/play_options.h"
#include "shell/replay_file.h"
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

// The play's first frame, from the replay: its game record, settings and god mode. False when the
// record breaks the game's rules (a damaged or doctored file).
bool restore_start(const Replay& replay, std::string& error) {
  std::memcpy(static_cast<void*>(&g), replay.start_state.data(), sizeof g);
  config = replay.settings;
  god_mode = replay.god;
  pacing = Pacing{};
  char why[160] = {};
  if (g.func_state != SCENE_PLAY || g.stage_frame != 1 || !check_game_invariants(why, sizeof why)) {
    error = std::string("its game state is not the first frame of a play") +
            (why[0] != 0 ? std::string(" (") + why + ")" : std::string());
    return false;
  }
  apply_volumes();
  return game_digest() == replay.start_hash;
}

}  // namespace

RunResult run_replay(const RunOptions& options, Platform* platform) {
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
  if (running && !restore_start(replay, why)) {
    result = failure(2, "cannot play replay " + options.replay + ": " + why);
    running = false;
  }

  ReplayInput input(replay);
  bool closed = !running && result.status == 0;
  for (uint32_t iter = 0; running && iter < replay.iterations; ++iter) {
    // The pause menu is run through unseen and unheard: a replay shows the play.
    const bool shown = options.window && g.func_state != SCENE_PAUSE;
    scripted.set_fast_forward(!shown);
    scripted.begin_iteration(input.next());
    if (!main_loop_body()) {
      closed = true;
      break;
    }
    result.iterations = static_cast<int>(iter + 1);
    const uint32_t done = iter + 1;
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
    if (shown) {
      closed = !present();
      running = !closed;
    } else {
      pacing = Pacing{};  // the first frame shown after the pause starts its own pacing
    }
  }
  scripted.set_fast_forward(false);
  game_shutdown();
  pf = previous;
  if (options.hash) result.hash = game_hash();
  const uint64_t final_digest = game_digest();
  if (result.status == 0 && !closed && result.iterations == static_cast<int>(replay.iterations)) {
    if (final_digest != replay.final_hash) {
      result = failure(RUN_REPLAY_DIFFERS,
                       "replay " + options.replay + " differs at its end (iteration " +
                           std::to_string(replay.iterations) + "): state hash " +
                           hex(final_digest) + ", recorded " + hex(replay.final_hash));
    } else {
      result.summary = "replay " + options.replay + ": " + std::to_string(replay.iterations) +
                       " iterations (" + replay_end_name(replay.end) + "), " +
                       std::to_string(replay.checkpoints.size()) +
                       " checkpoints and the final hash match";
    }
  } else if (result.status == 0) {
    result.summary = "replay " + options.replay + ": stopped at iteration " +
                     std::to_string(result.iterations) + " of " +
                     std::to_string(replay.iterations) + " when the window closed";
  }
  if (frame_times.is_open() && !frame_times.finish() && result.status == 0)
    result = failure(2, "cannot write frame times " + options.frame_times);
  return result;
}
