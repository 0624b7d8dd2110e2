/*
 * Turns the command line into RunOptions in stages. describe binds each option to a field: text
 * and most flags go straight into RunOptions, while numbers, I:FILE pairs, the language and
 * --no-render wait in Written. convert then turns those into their final form, and
 * parse_run_options ends with the rules between options, which need the converted values. The
 * first failure sets one error line and returns false; --help and --version return true before any
 * of these checks. run_options_help builds the same option set just to print it.
 */
#include "app/runner/run_options.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// Takes decimal digits only: testing the first character shuts out the blanks and signs strtol
// would accept. "12" gives 12, while "", "-3", "+3" and "12x" fail. out is written on success
// only.
bool parse_count(const char* text, long min, int& out) {
  if (text[0] < '0' || text[0] > '9') return false;
  // strtol sets errno on overflow but does not clear it, so an old error would make a good number
  // fail.
  errno = 0;
  char* end = nullptr;
  const long v = strtol(text, &end, 10);
  // Where long is 64 bits, 3000000000 parses without an error, and only the INT_MAX test keeps the
  // cast from changing it.
  if (errno != 0 || *end != '\0' || v < min || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

// The same digit rule as parse_count over the full 64 bits, up to 18446744073709551615. Without
// the first test strtoull would turn "-1" into that largest value.
bool parse_seed(const char* text, uint64_t& out) {
  if (text[0] < '0' || text[0] > '9') return false;
  errno = 0;
  char* end = nullptr;
  const unsigned long long v = strtoull(text, &end, 10);
  if (errno != 0 || *end != '\0') return false;
  out = v;
  return true;
}

// Splits at the first colon, so the path may hold more of them: "120:C:/a.png" gives iteration 120
// and path "C:/a.png". ":a.png" and "5:" fail. --save-state uses the same form.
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
    // "--seed=3" is the same option as "--seed 3".
    const std::string written = argv[i];
    const std::string option = written.substr(0, written.find('='));
    for (const char* other :
         {"--frames", "--input", "--seed", "--god", "--record", "--dump", "--dump-every",
          "--screenshot", "--no-render", "--practice-all-open", "--results"}) {
      if (option != other) continue;
      error = option + " does not go with --replay: the replay holds the whole run";
      return false;
    }
  }
  return true;
}

}  // namespace

namespace {

// The command line as CLI11 reads it: every value as written, checked and converted below so
// that each bad value is named with its option in one sentence.
struct Written {
  std::string frames, seed, dump_every, save_state, language;
  std::vector<std::string> screenshots;
  bool no_render = false;
};

// CLI11 keeps references to these fields and fills them during parse, so out and in must live as
// long as app is in use.
void describe(CLI::App& app, RunOptions& out, Written& in) {
  app.add_option("--frames", in.frames, "Main-loop iterations to run (required without --replay)")
      ->type_name("N");
  app.add_option("--input", out.input,
                 "Input script: lines of FIRST[-LAST] KEY..., the keys held in those iterations "
                 "(Up Down Left Right Z X C A S D Q W Escape Space LShift, Pad0..Pad27); # starts "
                 "a comment")
      ->type_name("FILE");
  app.add_option("--seed", in.seed, "Seed of the random numbers (default 1)")->type_name("S");
  app.add_option("--dir", out.dir,
                 "The game's working folder for the run (img/, sound/, configdata.dat); without "
                 "it the assets and settings are found as the game finds them")
      ->type_name("DIR");
  app.add_option("--dump", out.dump,
                 "Write the game state as one JSON line per iteration (- for "
                 "standard output)")
      ->type_name("FILE");
  app.add_option("--dump-every", in.dump_every, "Dump every K-th iteration only (default 1)")
      ->type_name("K");
  app.add_option("--screenshot", in.screenshots,
                 "Save the picture presented after iteration I as a PNG file (repeatable)")
      ->type_name("I:FILE.png")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  app.add_option("--save-state", in.save_state,
                 "Write the game record after iteration I (for the drawing benchmarks)")
      ->type_name("I:FILE");
  app.add_flag("--god", out.god, "The ship takes no damage");
  app.add_flag("--practice-all-open", out.practice_all_open,
               "Every practice start open, whatever the records say");
  app.add_flag("--results", out.results,
               "Show the results after every play, as the game does (they read the script's "
               "keys too)");
  // The flag can only switch something on, so it is stored as written and convert turns it round
  // into render.
  app.add_flag("--no-render", in.no_render, "Skip all drawing (the game state ends the same)");
  app.add_flag("--hash", out.hash, "Print a hash of the whole game state at the end");
  app.add_flag("--window", out.window, "Play in a real window at the game's own pace, with sound");
  app.add_option("--frame-times", out.frame_times,
                 "With --window: write the interval between presented frames, in ms, one a line")
      ->type_name("FILE");
  app.add_option("--record", out.record, "Save the run's first play as a replay")
      ->type_name("FILE.zrp");
  app.add_option("--replay", out.replay,
                 "Check a replay headless (exit 0 when it verifies, 3 at the first checkpoint "
                 "that differs, 2 for a file that is not a replay); with --window, watch it")
      ->type_name("FILE.zrp");
  std::string codes;
  for (const LanguageName& l : LANGUAGES) codes += (codes.empty() ? "" : "|") + std::string(l.code);
  app.add_option("--language", in.language,
                 std::string("Draw the words in this language (default ") +
                     language_code(RunOptions{}.language) + ", whatever the desktop says)")
      ->type_name(codes);
  app.set_version_flag("--version", std::string("zentarok-run ") + ZENTAROK_VERSION);
  app.footer(
      "Exit status: 0 when the run ended as asked; 2 with one message for a bad option, an "
      "unreadable or malformed script and unwritable outputs; 3 for a replay that does not "
      "verify; 1 when the game could not start.");
}

// Empty text leaves the default already in out. Stops at the first bad value, so after a failure
// out may be partly filled.
bool convert(const Written& in, RunOptions& out, std::string& error) {
  auto bad = [&error](const std::string& value, const char* option) {
    error = "bad value \"" + value + "\" for " + option;
    return false;
  };
  if (!in.frames.empty() && !parse_count(in.frames.c_str(), 0, out.frames))
    return bad(in.frames, "--frames");
  if (!in.seed.empty() && !parse_seed(in.seed.c_str(), out.seed)) return bad(in.seed, "--seed");
  if (!in.dump_every.empty() && !parse_count(in.dump_every.c_str(), 1, out.dump_every))
    return bad(in.dump_every, "--dump-every");
  if (!in.save_state.empty() && !parse_screenshot(in.save_state.c_str(), out.save_state))
    return bad(in.save_state, "--save-state");
  for (const std::string& text : in.screenshots) {
    Screenshot shot;
    if (!parse_screenshot(text.c_str(), shot)) return bad(text, "--screenshot");
    out.screenshots.push_back(shot);
  }
  if (!in.language.empty() && !language_from_code(in.language.c_str(), out.language))
    return bad(in.language, "--language");
  out.render = !in.no_render;
  return true;
}

}  // namespace

std::string run_options_help() {
  CLI::App app{
      "zentarok-run: the game core driven by an input script, headless (or in a real "
      "window with --window), writing a JSON line of state per iteration and "
      "screenshots on request.",
      "zentarok-run"};
  // describe needs somewhere to bind the options; nothing is parsed into these two.
  RunOptions out;
  Written in;
  describe(app, out, in);
  return app.help();
}

bool parse_run_options(int argc, const char* const* argv, RunOptions& out, std::string& error) {
  out = RunOptions{};
  CLI::App app{"", "zentarok-run"};
  Written in;
  describe(app, out, in);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // CLI11 derives its help and version exceptions from ParseError, so these handlers must stand
    // before that one. Returning here lets --help work without --frames.
    out.help = true;
    return true;
  } catch (const CLI::CallForVersion&) {
    out.version = true;
    return true;
  } catch (const CLI::ParseError& e) {
    error = e.what();
    return false;
  }
  // A value given empty ("--input ''") names nothing.
  const std::pair<const char*, const std::string*> named[] = {
      {"--input", &out.input},   {"--dir", &out.dir},       {"--dump", &out.dump},
      {"--replay", &out.replay}, {"--record", &out.record}, {"--frame-times", &out.frame_times}};
  // An option left out also has an empty string; count tells the two apart.
  for (const auto& [option, value] : named)
    if (app.count(option) > 0 && value->empty()) {
      error = std::string("bad value \"\" for ") + option;
      return false;
    }
  if (!convert(in, out, error)) return false;
  if (!out.replay.empty()) {
    // Looks at argv rather than out, since a given "--seed 1" cannot be told from the default once
    // stored.
    if (!replay_options_fit(argc, argv, error)) return false;
    // From here render equals window for a replay, so the rule below that --window needs drawing
    // cannot fail for one.
    out.render = out.window;  // checking a replay needs no pictures
  } else if (out.frames < 0) {
    // parse_count lets no negative number through, so a value below 0 means the option was
    // missing; "--frames 0" passes.
    error = "--frames N is required";
    return false;
  }
  // These rules run in order and the first broken one is reported: --window and --no-render with a
  // screenshot get this message, not the next two.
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
