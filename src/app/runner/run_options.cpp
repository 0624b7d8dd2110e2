#include "app/runner/run_options.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

bool parse_count(const char* text, long min, int& out) {
  if (text[0] < '0' || text[0] > '9') return false;
  errno = 0;
  char* end = nullptr;
  const long v = strtol(text, &end, 10);
  if (errno != 0 || *end != '\0' || v < min || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

bool parse_seed(const char* text, uint64_t& out) {
  if (text[0] < '0' || text[0] > '9') return false;
  errno = 0;
  char* end = nullptr;
  const unsigned long long v = strtoull(text, &end, 10);
  if (errno != 0 || *end != '\0') return false;
  out = v;
  return true;
}

bool parse_screenshot(const char* text, Screenshot& out) {
  const char* colon = strchr(text, ':');
  if (colon == nullptr || colon[1] == '\0') return false;
  const std::string iter(text, colon);
  if (!parse_count(iter.c_str(), 0, out.iter)) return false;
  out.path = colon + 1;
  return true;
}

// A replay brings its own input, seed, god mode and length; it is checked or watched, not dumped.
bool replay_options_fit(int argc, const char* const* argv, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    for (const char* other :
         {"--frames", "--input", "--seed", "--god", "--record", "--dump", "--dump-every",
          "--screenshot", "--no-render", "--practice-all-open"}) {
      if (option != other) continue;
      error = option + " does not go with --replay: the replay holds the whole run";
      return false;
    }
  }
  return true;
}

}  // namespace

bool parse_run_options(int argc, const char* const* argv, RunOptions& out, std::string& error) {
  out = RunOptions{};
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--god") {
      out.god = true;
      continue;
    }
    if (option == "--no-render") {
      out.render = false;
      continue;
    }
    if (option == "--practice-all-open") {
      out.practice_all_open = true;
      continue;
    }
    if (option == "--hash") {
      out.hash = true;
      continue;
    }
    if (option == "--window") {
      out.window = true;
      continue;
    }
    const bool takes_value = option == "--frames" || option == "--input" || option == "--seed" ||
                             option == "--dir" || option == "--dump" || option == "--dump-every" ||
                             option == "--screenshot" || option == "--frame-times" ||
                             option == "--replay" || option == "--record" ||
                             option == "--save-state" || option == "--language";
    if (!takes_value) {
      error = "unknown option \"" + option + "\"";
      return false;
    }
    if (i + 1 >= argc) {
      error = option + " needs a value";
      return false;
    }
    const char* value = argv[++i];
    bool ok = true;
    if (option == "--frames") {
      ok = parse_count(value, 0, out.frames);
    } else if (option == "--input") {
      out.input = value;
      ok = !out.input.empty();
    } else if (option == "--seed") {
      ok = parse_seed(value, out.seed);
    } else if (option == "--dir") {
      out.dir = value;
      ok = !out.dir.empty();
    } else if (option == "--dump") {
      out.dump = value;
      ok = !out.dump.empty();
    } else if (option == "--replay") {
      out.replay = value;
      ok = !out.replay.empty();
    } else if (option == "--record") {
      out.record = value;
      ok = !out.record.empty();
    } else if (option == "--frame-times") {
      out.frame_times = value;
      ok = !out.frame_times.empty();
    } else if (option == "--dump-every") {
      ok = parse_count(value, 1, out.dump_every);
    } else if (option == "--language") {
      ok = language_from_code(value, out.language);
    } else if (option == "--save-state") {
      ok = parse_screenshot(value, out.save_state);
    } else {
      Screenshot shot;
      ok = parse_screenshot(value, shot);
      if (ok) out.screenshots.push_back(shot);
    }
    if (!ok) {
      error = "bad value \"" + std::string(value) + "\" for " + option;
      return false;
    }
  }
  if (!out.replay.empty()) {
    if (!replay_options_fit(argc, argv, error)) return false;
    out.render = out.window;  // checking a replay needs no pictures
  } else if (out.frames < 0) {
    error = "--frames N is required";
    return false;
  }
  if (!out.render && !out.screenshots.empty()) {
    error = "--screenshot needs the frames drawn: leave out --no-render";
    return false;
  }
  if (out.window && !out.render) {
    error = "--window shows every frame drawn: leave out --no-render";
    return false;
  }
  if (out.window && !out.screenshots.empty()) {
    error = "--screenshot is taken from the headless picture: leave out --window";
    return false;
  }
  if (!out.window && !out.frame_times.empty()) {
    error = "--frame-times measures the real window: add --window";
    return false;
  }
  return true;
}
