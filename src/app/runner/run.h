// Plays the game core headless for the runner: script in, dump lines and screenshots out.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/runner/run_options.h"
#include "platform/platform.h"

// Saves the picture presented last as a PNG at `path`; false when it cannot be written.
using SaveFrame = std::function<bool(const std::string& path)>;

// Exit status of a run: 0 normal, 1 the platform failed to start, 2 bad input or output, 3 a
// replay that played back differently from its recording.
struct RunResult {
  int status = 0;
  std::string error;    // the one message for a non-zero status
  uint64_t hash = 0;    // of the game record at the end, when options.hash asks for it
  int iterations = 0;   // main-loop iterations completed
  std::string summary;  // a line for standard output, when the run has one to say
};

constexpr int RUN_START_FAILED = 1;
constexpr int RUN_REPLAY_DIFFERS = 3;

// Runs the game on `platform` as the options say. The game's global state starts afresh.
RunResult run_game(const RunOptions& options, Platform* platform, const SaveFrame& save_frame);

// Plays back options.replay: headless as fast as it goes, checking every checkpoint and the final
// hash, or in the window at the game's pace (the pause menu skipped) when options.window.
RunResult run_replay(const RunOptions& options, Platform* platform);

// Shared by both: a failed run; a path from the command line as seen from where the runner
// started.
RunResult failure(int status, const std::string& error);
std::string from_start_dir(const std::string& path);

class ScriptedPlatform;
class FrameTimes;
// Makes `scripted` the game's platform and starts a fresh program on it with `seed`. On a failed
// start the previous platform is back and the result says so (RUN_START_FAILED; the platform
// knows the cause); otherwise status 0 and `previous` is the platform to put back at the end.
RunResult start_scripted_game(ScriptedPlatform& scripted, uint64_t seed, Platform*& previous);
// Presents the frame and notes the moment for --frame-times; false when the window is gone.
bool present_frame(FrameTimes& frame_times);
