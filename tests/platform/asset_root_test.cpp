#include "platform/asset_root.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "fakes/temp_dir.h"
#include "shared/settings.h"

namespace {

// A tree with a working folder and a program folder inside an install prefix:
//   work/            the working folder
//   prefix/games/    the program's folder, where an install puts it
//   prefix/share/games/zentarok/, prefix/games/assets/   the two places beside the program
class AssetRootTest : public ::testing::Test {
 protected:
  TempDir tree;
  std::string old_cwd = std::filesystem::current_path().string();
  std::string work = tree.file("work");
  std::string games = tree.file("prefix/games");
  std::string share = tree.file("prefix/share/games/zentarok");
  std::string build = tree.file("prefix/games/assets");

  void SetUp() override {
    std::filesystem::create_directories(work);
    std::filesystem::create_directories(games);
    ASSERT_EQ(chdir(work.c_str()), 0);
  }
  void TearDown() override { EXPECT_EQ(chdir(old_cwd.c_str()), 0); }
  static void give_images(const std::string& dir) {
    std::filesystem::create_directories(dir + "/img");
  }
};

TEST_F(AssetRootTest, WorkingFolderWinsThenTheInstallThenTheBuildTree) {
  struct Case {
    const char* what;
    bool in_work, in_share, in_build;
    const char* expected;  // "" the working folder, else which folder
  };
  const Case cases[] = {
      {"working folder alone", true, false, false, ""},
      {"working folder over an install", true, true, true, ""},
      {"install prefix", false, true, true, "share"},
      {"build tree", false, false, true, "build"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(work + "/img");
    std::filesystem::remove_all(share);
    std::filesystem::remove_all(build);
    if (c.in_work) give_images(work);
    if (c.in_share) give_images(share);
    if (c.in_build) give_images(build);
    const AssetRoot root = find_asset_root(games);
    EXPECT_TRUE(root.found);
    EXPECT_EQ(root.in_working_folder, c.in_work);
    const std::string expected = std::string(c.expected) == "share"   ? share + "/"
                                 : std::string(c.expected) == "build" ? build + "/"
                                                                      : "";
    EXPECT_EQ(root.prefix, expected);
  }
}

TEST_F(AssetRootTest, NothingFoundNamesEveryPlaceTried) {
  std::filesystem::create_directories(share);  // a folder without img/ does not count
  const AssetRoot root = find_asset_root(games);
  EXPECT_FALSE(root.found);
  EXPECT_EQ(root.prefix, "");
  const std::string sentence = assets_missing_sentence(root);
  for (const std::string& place : {work, share, build})
    EXPECT_NE(sentence.find(place), std::string::npos) << sentence;
  EXPECT_EQ(sentence.find('\n'), std::string::npos);
}

// The words are part of the program: a working folder holding only img/ and sound/ (as the runner's
// --dir often is) still finds them beside the program, and no folder is tried twice.
TEST_F(AssetRootTest, CataloguesAreLookedForInTheAssetFolderThenBesideTheProgram) {
  give_images(work);
  EXPECT_EQ(catalogue_folders(find_asset_root(games), games),
            (std::vector<std::string>{"locale", share + "/locale", build + "/locale"}));
  std::filesystem::remove_all(work + "/img");
  give_images(build);
  EXPECT_EQ(catalogue_folders(find_asset_root(games), games),
            (std::vector<std::string>{build + "/locale", share + "/locale"}));
  std::filesystem::remove_all(build);
  EXPECT_EQ(catalogue_folders(find_asset_root(games), games),
            (std::vector<std::string>{share + "/locale", build + "/locale"}))
      << "nothing found: still the places beside the program";
}

TEST(ProgramDir, IsTheFolderOfThisTestProgram) {
  const std::string dir = program_dir();
  ASSERT_FALSE(dir.empty());
  EXPECT_TRUE(std::filesystem::exists(dir + "/zentarok_tests"));
}

// Played from an installed copy, the settings go to the player's data folder, which is made
// when they are first saved; from a working folder with img/ they stay beside it.
TEST_F(AssetRootTest, SettingsFollowTheAssetRoot) {
  const std::string data_home = tree.file("data");
  const char* old_data_home = getenv("XDG_DATA_HOME");
  const std::string saved_data_home = old_data_home != nullptr ? old_data_home : "";
  setenv("XDG_DATA_HOME", data_home.c_str(), 1);
  config = config_defaults();
  config.se_volume = 120;

  locate_settings(false);
  write_settings();
  EXPECT_TRUE(std::filesystem::exists(data_home + "/zentarok/configdata.dat"));
  EXPECT_FALSE(std::filesystem::exists(work + "/configdata.dat"));
  config = config_defaults();
  read_settings();
  EXPECT_EQ(config.se_volume, 120);

  locate_settings(true);
  write_settings();
  EXPECT_TRUE(std::filesystem::exists(work + "/configdata.dat"));

  if (old_data_home != nullptr)
    setenv("XDG_DATA_HOME", saved_data_home.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
  config = config_defaults();
}

}  // namespace
