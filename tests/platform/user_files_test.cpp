#include "platform/user_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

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

// The names in a folder: what a write left beside its file shows here.
std::set<std::string> names_in(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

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
  EXPECT_EQ(names_in(dir.path()), std::set<std::string>{"kept.bin"});
  // A folder that does not exist: nothing is written and nothing is left behind.
  EXPECT_FALSE(write_file_atomically(dir.file("missing/kept.bin"), "x", 1));
  EXPECT_EQ(names_in(dir.path()), std::set<std::string>{"kept.bin"});
}

// A link planted where a save might put its temporary file (the name an older writer used) is
// never followed: the file it points at stays as it was, and the save is a file of its own.
TEST(UserFilesTest, AtomicWriteNeverFollowsALinkBesideTheFile) {
  TempDir dir;
  dir.write_text("elsewhere", "not the game's");
  const std::string path = dir.file("settings.toml");
  ASSERT_EQ(symlink(dir.file("elsewhere").c_str(), (path + ".tmp").c_str()), 0);
  std::string why;
  ASSERT_TRUE(write_file_atomically(path, "saved", 5, &why)) << why;
  EXPECT_EQ(dir.read("elsewhere"),
            (std::vector<unsigned char>{'n', 'o', 't', ' ', 't', 'h', 'e', ' ', 'g', 'a', 'm', 'e',
                                        '\'', 's'}));
  struct stat st;
  ASSERT_EQ(lstat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(dir.read("settings.toml"), (std::vector<unsigned char>{'s', 'a', 'v', 'e', 'd'}));
  EXPECT_EQ(names_in(dir.path()),
            (std::set<std::string>{"elsewhere", "settings.toml", "settings.toml.tmp"}));

  // Two saves of one file at once each write a whole file of their own: the one renamed last is
  // there, never a mix of both.
  const std::string a(200000, 'a'), b(200000, 'b');
  std::thread other([&] {
    for (int i = 0; i < 10; ++i) write_file_atomically(path, b.data(), b.size());
  });
  for (int i = 0; i < 10; ++i) write_file_atomically(path, a.data(), a.size());
  other.join();
  const std::vector<unsigned char> last = dir.read("settings.toml");
  ASSERT_EQ(last.size(), a.size());
  EXPECT_TRUE(std::all_of(last.begin(), last.end(), [&](unsigned char c) { return c == last[0]; }));
  EXPECT_EQ(names_in(dir.path()),
            (std::set<std::string>{"elsewhere", "settings.toml", "settings.toml.tmp"}));
}

// A damaged file goes aside under the first free name, never over an earlier one; kept as a copy
// it also stays where it was.
TEST(UserFilesTest, DamagedFilesGoAsideWithoutReplacingEarlierOnes) {
  TempDir dir;
  const std::string path = dir.file("records.dat");
  const auto text = [&](const std::string& name) {
    const std::vector<unsigned char> bytes = dir.read(name);
    return std::string(bytes.begin(), bytes.end());
  };
  std::string aside, why;
  const char* expected[] = {"records.dat.damaged", "records.dat.damaged-2",
                            "records.dat.damaged-3"};
  for (int n = 0; n < 3; ++n) {
    dir.write_text("records.dat", "damage " + std::to_string(n));
    const bool keep = n == 2;
    ASSERT_TRUE(set_file_aside(path, keep, aside, &why)) << why;
    EXPECT_EQ(aside, dir.file(expected[n]));
    EXPECT_EQ(dir.exists("records.dat"), keep);
  }
  EXPECT_EQ(text("records.dat.damaged"), "damage 0");
  EXPECT_EQ(text("records.dat.damaged-2"), "damage 1");
  EXPECT_EQ(text("records.dat.damaged-3"), "damage 2");
  // The copy is a name of its own: a save over the file leaves it as it was.
  ASSERT_TRUE(write_file_atomically(path, "new", 3));
  EXPECT_EQ(text("records.dat.damaged-3"), "damage 2");
  // Nothing to set aside says why.
  EXPECT_FALSE(set_file_aside(dir.file("missing"), false, aside, &why));
  EXPECT_NE(why.find("No such file"), std::string::npos) << why;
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
      {dir.path(), FileRead::NOT_A_FILE, std::string()},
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

// What is neither a regular file nor a pipe is refused before a byte is read, a named pipe that
// delivers nothing is given up, and a file that does not start as expected is refused as soon as
// its first bytes are in.
TEST(UserFilesTest, SpecialFilesAreRefusedWithoutWaitingOrReadingThemWhole) {
  TempDir dir;
  const std::string fifo = dir.file("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  constexpr size_t LIMIT = 1000;
  constexpr int SILENCE_MS = 50;
  // A pipe full of garbage, more than the limit: the first bytes show it is not ours.
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  fcntl(fds[1], F_SETFL, O_NONBLOCK);
  const std::string garbage(4000, 'g');
  ASSERT_EQ(write(fds[1], garbage.data(), garbage.size()), static_cast<ssize_t>(garbage.size()));
  // A pipe whose writer is still there but says nothing.
  int quiet[2];
  ASSERT_EQ(pipe(quiet), 0);
  dir.write_text("text.zrp", "plain text");
  dir.write_text("short", "MA");
  const std::string fd = "/proc/self/fd/";
  const struct {
    std::string path;
    std::string prefix;
    FileRead result;
  } cases[] = {
      {"/dev/zero", "", FileRead::NOT_A_FILE},
      {"/dev/null", "", FileRead::NOT_A_FILE},
      {fifo, "", FileRead::SILENT_PIPE},
      {fd + std::to_string(quiet[0]), "", FileRead::SILENT_PIPE},
      {fd + std::to_string(fds[0]), "MAGIC", FileRead::FOREIGN},
      {dir.file("text.zrp"), "MAGIC", FileRead::FOREIGN},
      {dir.file("short"), "MAGIC", FileRead::FOREIGN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::vector<unsigned char> bytes = {1, 2, 3};
    EXPECT_EQ(read_whole_file(c.path, LIMIT, bytes, c.prefix, SILENCE_MS), c.result);
    EXPECT_TRUE(bytes.empty());
    EXPECT_NE(file_read_failure(c.result).find("it "), std::string::npos);
  }
  for (int open_fd : {fds[0], fds[1], quiet[0], quiet[1]}) close(open_fd);
}

// A player's file is read only when it is a regular file: a named pipe in its place (with a
// writer that talks, or none), a device or a folder is refused at once, so no start waits on one.
TEST(UserFilesTest, PlayerFilesAreReadOnlyFromRegularFiles) {
  TempDir dir;
  const std::string fifo = dir.file("settings.toml");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  dir.write_text("records.dat", "bytes");
  const std::string missing = dir.file("missing");
  struct Case {
    std::string path;
    FileRead result;
  };
  const Case cases[] = {
      {fifo, FileRead::NOT_REGULAR},       {"/dev/zero", FileRead::NOT_REGULAR},
      {dir.path(), FileRead::NOT_REGULAR}, {dir.file("records.dat"), FileRead::READ},
      {missing, FileRead::UNREADABLE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::vector<unsigned char> bytes;
    EXPECT_EQ(read_player_file(c.path, 1000, bytes), c.result);
    EXPECT_EQ(bytes.size(), c.result == FileRead::READ ? 5u : 0u);
  }
  // A writer on the pipe that sends its bytes: still not a file of the player's.
  const int writer = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(write(writer, "[display]\n", 10), 10);
  std::vector<unsigned char> bytes;
  EXPECT_EQ(read_player_file(fifo, 1000, bytes), FileRead::NOT_REGULAR);
  EXPECT_TRUE(bytes.empty());
  close(writer);
  EXPECT_EQ(file_read_failure(FileRead::NOT_REGULAR), "it is not a regular file");
}

// A writer that sends a byte now and then, each well within the silence allowed: the whole read
// is bounded, not each wait, so the reader gives up on it all the same.
TEST(UserFilesTest, APipeThatTricklesIsGivenUpInTime) {
  constexpr int LIMIT_MS = 300;
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::atomic<bool> stop{false};
  // Ten times the limit, then the writer is done (a reader that waits it out reads it whole).
  std::thread writer([&] {
    for (int k = 0; k < 30 && !stop; ++k) {
      if (write(fds[1], "M", 1) != 1) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(LIMIT_MS / 3));
    }
    close(fds[1]);
  });
  std::vector<unsigned char> bytes;
  const FileRead read =
      read_whole_file("/proc/self/fd/" + std::to_string(fds[0]), 1u << 20, bytes, "", LIMIT_MS);
  stop = true;
  writer.join();
  close(fds[0]);
  EXPECT_EQ(read, FileRead::SILENT_PIPE);
  EXPECT_TRUE(bytes.empty());
}

// A failed write says what failed and why, and the old file stays whole with nothing left beside
// it: a full disk (through the writer's fault seam), a missing folder, a file in the folder's
// place.
TEST(UserFilesTest, FailedWritesSayWhyAndKeepTheOldFile) {
  TempDir dir;
  const std::string path = dir.file("kept.bin");
  ASSERT_TRUE(write_file_atomically(path, "old", 3));
  dir.write_text("plain", "x");
  const struct {
    const char* name;
    std::string path;
    int injected;
    const char* says;
  } cases[] = {
      {"full disk", path, ENOSPC, "No space left on device"},
      {"read-only file system", path, EROFS, "Read-only file system"},
      {"missing folder", dir.file("missing/kept.bin"), 0, "No such file or directory"},
      {"a file in the folder's place", dir.file("plain/kept.bin"), 0, "Not a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fail_file_writes_with(c.injected);
    std::string why;
    EXPECT_FALSE(write_file_atomically(c.path, "newer", 5, &why));
    fail_file_writes_with(0);
    EXPECT_NE(why.find(c.says), std::string::npos) << why;
    EXPECT_EQ(dir.read("kept.bin"), (std::vector<unsigned char>{'o', 'l', 'd'}));
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"kept.bin", "plain"}));
  }
  // A player's file gets its folder made, unless a file stands in the way.
  std::string why;
  EXPECT_TRUE(write_player_file(dir.file("a/b/kept.bin"), "x", 1, &why)) << why;
  EXPECT_FALSE(write_player_file(dir.file("plain/b/kept.bin"), "x", 1, &why));
  EXPECT_NE(why.find("Not a directory"), std::string::npos) << why;
}

// While a replay plays nothing of the player's is written, and the game is told all went well.
TEST(UserFilesTest, PlayerFilesKeptUnchangedWriteNothing) {
  TempDir dir;
  keep_player_files_unchanged(true);
  const bool written = write_player_file(dir.file("data/configdata.dat"), "x", 1);
  keep_player_files_unchanged(false);
  EXPECT_TRUE(written);
  EXPECT_FALSE(dir.exists("data"));
  EXPECT_TRUE(write_player_file(dir.file("data/configdata.dat"), "x", 1));
  EXPECT_TRUE(dir.exists("data/configdata.dat"));
}
