// Plays the game core headless for the runner: script in, dump lines and screenshots out.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/runner/run_options.h"
#include "platform/platform.h"

// Saves the picture presented last as a PNG at `path`; false when it cannot be written.
using SaveFrame = std::function<bool(const std::string& path)>;

// Exit status of a run: 0 normal, 1 the platform failed to start, 2 bad input or output.
struct RunResult {
  int status = 0;
  std::string error;   // the one message for a non-zero status
  uint64_t hash = 0;   // of the game record at the end
  int iterations = 0;  // main-loop iterations completed
};

// Runs the game on `platform` as the options say. The game's global state starts afresh.
RunResult run_game(const RunOptions& options, Platform* platform, const SaveFrame& save_frame);
