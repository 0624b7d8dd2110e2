/*
 * Checks where the user's data folder is placed, how missing folders are made and how a file is
 * replaced. The folder cases run under temporary environment values that are put back after each
 * case, and the others work on real files inside a temporary directory.
 */
#include "shell/user_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "fakes/temp_dir.h"

namespace {

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnv {
 public:
  // A null value unsets the variable. The old text is copied, because the pointer from getenv may
  // not survive the setenv that follows. The name is kept only as a pointer, so it must outlive
  // the object, as a literal does.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    if (value != nullptr)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  // Tells a variable that was unset from one that was set but empty, so that each is restored as
  // it was.
  bool had_ = false;
  std::string old_;
};

}  // namespace

TEST(UserFilesTest, DataFolderFollowsTheDesktopConventions) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // Only an absolute XDG path is used; an unset, empty or relative one falls back to HOME, and
  // with neither the result is empty.
  const Case cases[] = {
      {"/data/me", "/home/me", "/data/me/zentarok"},
      {nullptr, "/home/me", "/home/me/.local/share/zentarok"},
      {"", "/home/me", "/home/me/.local/share/zentarok"},
      {"relative/share", "/home/me", "/home/me/.local/share/zentarok"},
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(user_data_dir(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(UserFilesTest, MakesEveryMissingFolderAndAcceptsExistingOnes) {
  TempDir dir;
  const std::string deep = dir.file("a/b/c");
  EXPECT_TRUE(make_directories(deep));
  struct stat st;
  ASSERT_EQ(stat(deep.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  // The folders exist by now, which must count as success.
  EXPECT_TRUE(make_directories(deep));
  // A plain file where a folder should be is a failure, not a success.
  dir.write_text("plain", "x");
  EXPECT_FALSE(make_directories(dir.file("plain")));
  EXPECT_FALSE(make_directories(dir.file("plain/below")));
}

TEST(UserFilesTest, AtomicWriteReplacesWholeOrLeavesTheOldFile) {
  TempDir dir;
  const std::string path = dir.file("kept.bin");
  ASSERT_TRUE(write_file_atomically(path, "old", 3));
  // The second write is longer than the first, and the file must then hold exactly its five bytes.
  ASSERT_TRUE(write_file_atomically(path, "newer", 5));
  const std::vector<unsigned char> newer = {'n', 'e', 'w', 'e', 'r'};
  EXPECT_EQ(dir.read("kept.bin"), newer);
  // A folder that does not exist: nothing is written and nothing is left behind.
  EXPECT_FALSE(write_file_atomically(dir.file("missing/kept.bin"), "x", 1));
  struct stat st;
  EXPECT_NE(stat(dir.file("missing/kept.bin.tmp").c_str(), &st), 0);
}
