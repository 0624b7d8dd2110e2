// The generator gives the same bytes on every run: a fresh run matches the build's output.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "assets/asset_readers.h"

#ifdef ZENTAROK_ASSETGEN_PATH

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(AssetGenerator, SecondRunWritesIdenticalBytes) {
  // mkdtemp replaces the X's in place, so tmpl must be writable and holds the real folder name
  // afterwards.
  std::string tmpl = (fs::temp_directory_path() / "zentarok-assets-XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  fs::path fresh = tmpl;
  // The quotes keep paths with spaces as single arguments to the shell.
  std::string cmd = std::string("\"") + ZENTAROK_ASSETGEN_PATH + "\" \"" + fresh.string() + "\"";
  ASSERT_EQ(std::system(cmd.c_str()), 0);

  int compared = 0;
  for (const fs::path& sub : {fs::path("img"), fs::path("sound"), fs::path("icons")}) {
    for (const auto& entry : fs::recursive_directory_iterator(fresh / sub)) {
      if (!entry.is_regular_file()) continue;
      fs::path rel = fs::relative(entry.path(), fresh);
      // The path relative to the fresh folder finds the built counterpart of each generated file.
      fs::path built = fs::path(ZENTAROK_ASSET_DIR) / rel;
      ASSERT_TRUE(fs::exists(built)) << rel;
      // Compared inside EXPECT_TRUE so that a mismatch prints the file's name and not its binary
      // contents.
      EXPECT_TRUE(contents(entry.path()) == contents(built)) << rel << " differs between runs";
      ++compared;
    }
  }
  // Without this, a run that produced empty folders would pass.
  EXPECT_GT(compared, 0);
  fs::remove_all(fresh);
}

}  // namespace

#endif
