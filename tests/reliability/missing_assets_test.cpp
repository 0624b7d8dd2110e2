// The game plays on whatever happens to its asset files: each one removed in turn, each one
// replaced by garbage, and img/ and sound/ gone altogether. The affected picture or sound is
// simply absent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "scenario/run_helper.h"

namespace fs = std::filesystem;

namespace {

// Title -> start -> normal, then shoot, move, bomb, pause and resume, and keep shooting.
const char* const kPlayScript =
    "10 Z\n12 Z\n"
    "20-89 Z\n30-60 Left\n60 X\n"
    "100 Space\n115 Z\n"
    "125-100000 Z\n130-180 Right\n";

// Long runs when ZENTAROK_LONG is set; the suite's short version keeps CI quick.
int frames_per_run() {
  return std::getenv("ZENTAROK_LONG") != nullptr ? 3000 : 200;
}

std::vector<std::string> asset_files() {
  std::vector<std::string> files;
  for (const char* sub : {"img", "sound"}) {
    const fs::path root = fs::path(ZENTAROK_ASSET_DIR) / sub;
    if (!fs::is_directory(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (entry.is_regular_file())
        files.push_back(fs::relative(entry.path(), ZENTAROK_ASSET_DIR).string());
  }
  return files;
}

enum class Damage { Removed, Garbage };

// Lays img/ and sound/ out file by file, with `target` removed or replaced by garbage bytes.
void lay_assets(const ScenarioRun& run, const std::string& target, Damage damage) {
  for (const char* sub : {"img", "sound"}) fs::remove(run.dir.file(sub));
  for (const std::string& name : asset_files()) {
    const fs::path to = run.dir.file(name);
    fs::create_directories(to.parent_path());
    if (name != target) {
      fs::create_symlink(fs::path(ZENTAROK_ASSET_DIR) / name, to);
    } else if (damage == Damage::Garbage) {
      std::vector<unsigned char> junk(777);
      for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<unsigned char>(i * 131 + 7);
      run.dir.write(name, junk);
    }
  }
}

// Runs the play script and checks that the game reached play and ended normally.
void expect_plays(const ScenarioRun& run, const std::string& what) {
  const int frames = frames_per_run();
  const RunOutput out =
      run.run(kPlayScript, {"--frames", std::to_string(frames), "--dump-every", "20"});
  ASSERT_EQ(out.status, 0) << what << ": " << out.err;
  ASSERT_FALSE(out.frames.empty()) << what;
  bool played = false;
  for (const JsonValue& frame : out.frames) played |= frame["func_state"].as_int() == 100;
  EXPECT_TRUE(played) << what << " never reached play";
  EXPECT_EQ(out.frames.back()["iter"].as_int(), frames - 1) << what;
}

}  // namespace

TEST(MissingAssetsTest, EachFileRemovedOrGarbledInTurn) {
  const std::vector<std::string> files = asset_files();
  if (files.empty()) GTEST_SKIP() << "the build has not generated the assets";
  for (const Damage damage : {Damage::Removed, Damage::Garbage}) {
    for (const std::string& name : files) {
      ScenarioRun run;
      lay_assets(run, name, damage);
      expect_plays(run, (damage == Damage::Removed ? "without " : "with garbage in ") + name);
    }
  }
}

TEST(MissingAssetsTest, NoImagesAndNoSoundsAtAll) {
  ScenarioRun run;
  for (const char* sub : {"img", "sound"}) fs::remove(run.dir.file(sub));
  const RunOutput out = run.run(kPlayScript, {"--frames", "3000", "--dump-every", "100"});
  ASSERT_EQ(out.status, 0) << out.err;
  bool played = false;
  for (const JsonValue& frame : out.frames) played |= frame["func_state"].as_int() == 100;
  EXPECT_TRUE(played);
  EXPECT_EQ(out.frames.back()["iter"].as_int(), 2999);
}
