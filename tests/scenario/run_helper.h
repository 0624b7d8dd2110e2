// Runs zentarok-run on a script in a fresh directory and reads back what it wrote. The directory
// links the generated img/ and sound/ when the build has made them, so the game sees its assets.
//
//   ScenarioRun run;
//   const RunOutput out = run.run("0-2 Z\n", {"--frames", "10"});
//   EXPECT_EQ(out.status, 0);
//   EXPECT_EQ(out.frames[2]["key_hold"]["44"].as_int(), 3);
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fakes/temp_dir.h"
#include "scenario/json.h"
#include "shared/sound.h"

struct RunOutput {
  int status = -1;                // exit status of zentarok-run
  std::string out;                // standard output
  std::string err;                // standard error
  std::vector<JsonValue> frames;  // the dump, one object per line written
  std::string hash;               // what --hash printed, empty without it
};

class ScenarioRun {
 public:
  ScenarioRun() {
    for (const char* sub : {"img", "sound"}) {
      const std::string source = std::string(ZENTAROK_ASSET_DIR) + "/" + sub;
      std::error_code ignored;
      if (std::filesystem::is_directory(source))
        std::filesystem::create_directory_symlink(source, dir.file(sub), ignored);
    }
  }

  // The working directory of the run: holds img/, sound/ and configdata.dat.
  TempDir dir;

  // Runs with `script` as the input (none when empty), the dump written after every iteration
  // unless `args` says otherwise, and `args` added to the command line.
  RunOutput run(const std::string& script, const std::vector<std::string>& args) const {
    std::vector<std::string> command = {ZENTAROK_RUN_PATH, "--dir", dir.path()};
    if (!script.empty()) {
      dir.write_text("input.txt", script);
      command.insert(command.end(), {"--input", dir.file("input.txt")});
    }
    const bool own_dump = !has_option(args, "--dump") && !has_option(args, "--replay");
    if (own_dump) command.insert(command.end(), {"--dump", dir.file("dump.jsonl")});
    command.insert(command.end(), args.begin(), args.end());

    std::string line;
    for (const std::string& word : command) line += quoted(word) + " ";
    line += ">" + quoted(dir.file("stdout.txt")) + " 2>" + quoted(dir.file("stderr.txt"));
    const int raw = std::system(line.c_str());

    RunOutput result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = text_of("stdout.txt");
    result.err = text_of("stderr.txt");
    if (own_dump) result.frames = parse_dump_lines(text_of("dump.jsonl"));
    const size_t at = result.out.find("hash ");
    if (at != std::string::npos) result.hash = result.out.substr(at + 5, 16);
    return result;
  }

  // The directory's assets are there: the generated images and sounds exist.
  bool has_assets() const { return std::filesystem::exists(dir.file("img/title/nowloading.png")); }

 private:
  static bool has_option(const std::vector<std::string>& args, const char* option) {
    for (const std::string& a : args)
      if (a == option) return true;
    return false;
  }
  static std::string quoted(const std::string& word) {
    std::string out = "'";
    for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
  }
  std::string text_of(const std::string& name) const {
    const std::vector<unsigned char> bytes = dir.read(name);
    return std::string(bytes.begin(), bytes.end());
  }
};

// True when the dumped iteration `frame` started the sound effect `sound`.
inline bool played(const JsonValue& frame, SoundId sound) {
  for (size_t i = 0; i < frame["sounds"].size(); ++i)
    if (frame["sounds"][i].as_int() == sound) return true;
  return false;
}
