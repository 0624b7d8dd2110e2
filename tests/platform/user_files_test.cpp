#include "platform/user_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fakes/temp_dir.h"

namespace {

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnv {
 public:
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
  ASSERT_TRUE(write_file_atomically(path, "newer", 5));
  const std::vector<unsigned char> newer = {'n', 'e', 'w', 'e', 'r'};
  EXPECT_EQ(dir.read("kept.bin"), newer);
  // A folder that does not exist: nothing is written and nothing is left behind.
  EXPECT_FALSE(write_file_atomically(dir.file("missing/kept.bin"), "x", 1));
  struct stat st;
  EXPECT_NE(stat(dir.file("missing/kept.bin.tmp").c_str(), &st), 0);
}

// Whole files up to a limit, from a regular file or a pipe; nothing half-read.
TEST(UserFilesTest, ReadsWholeFilesUpToTheLimit) {
  TempDir dir;
  constexpr size_t LIMIT = 100000;  // more than one 64 KiB piece of a pipe
  const std::string exact(LIMIT, 'a'), over(LIMIT + 1, 'b'), small = "ten bytes.";
  dir.write_text("exact", exact);
  dir.write_text("over", over);
  dir.write_text("small", small);
  dir.write_text("empty", "");
  // A pipe whose writer has already finished: its size is not known before it is read.
  const auto pipe_holding = [](const std::string& text) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    EXPECT_GE(fcntl(fds[1], F_SETPIPE_SZ, 1 << 20), static_cast<int>(LIMIT + 1));
    fcntl(fds[1], F_SETFL, O_NONBLOCK);  // a full pipe fails the test instead of hanging it
    EXPECT_EQ(write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(fds[1]);
    return fds[0];
  };
  const int pipe_small = pipe_holding(small), pipe_over = pipe_holding(over);
  const int pipe_exact = pipe_holding(exact);
  const std::string fd = "/proc/self/fd/";
  const struct {
    std::string path;
    FileRead result;
    std::string bytes;
  } cases[] = {
      {dir.file("small"), FileRead::READ, small},
      {dir.file("empty"), FileRead::READ, std::string()},
      {dir.file("exact"), FileRead::READ, exact},
      {dir.file("over"), FileRead::TOO_LARGE, std::string()},
      {dir.file("missing"), FileRead::UNREADABLE, std::string()},
      {dir.path(), FileRead::UNREADABLE, std::string()},
      {fd + std::to_string(pipe_small), FileRead::READ, small},
      {fd + std::to_string(pipe_exact), FileRead::READ, exact},
      {fd + std::to_string(pipe_over), FileRead::TOO_LARGE, std::string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::vector<unsigned char> bytes = {1, 2, 3};
    EXPECT_EQ(read_whole_file(c.path, LIMIT, bytes), c.result);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes);
  }
  for (int open_fd : {pipe_small, pipe_over, pipe_exact}) close(open_fd);
}
