// The runner's command line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text_catalogue.h"

struct Screenshot {
  int iter;
  std::string path;
};

struct RunOptions {
  int frames = -1;
  std::string input;  // empty: no script
  uint64_t seed = 1;
  std::string dir;   // empty: the current directory
  std::string dump;  // empty: no dump; "-": standard output
  int dump_every = 1;
  std::vector<Screenshot> screenshots;
  Screenshot save_state{-1, {}};  // the game record after that iteration, for the benchmarks
  bool god = false;
  bool practice_all_open = false;  // every practice start open, whatever the records say
  bool results = false;            // the results after every play, as in the game
  bool render = true;
  bool hash = false;
  bool window = false;      // a real window at the game's own pace, with sound
  std::string frame_times;  // empty: none; else the file of intervals between presented frames
  std::string replay;       // a replay to check (or, with --window, to watch) instead of a script
  std::string record;       // empty: none; else where the run's first play is saved as a replay
  // The runner draws in Japanese whatever the desktop says, so its pictures stay comparable.
  Language language = Language::JAPANESE;
  bool help = false;     // --help: print run_options_help() and do nothing else
  bool version = false;  // --version
};

// What --help prints: every option and the exit statuses.
std::string run_options_help();

// Returns false with `error` set (one line) for an unknown option, a missing or bad value, no
// --frames (but for a replay), or options that do not go together.
bool parse_run_options(int argc, const char* const* argv, RunOptions& out, std::string& error);
