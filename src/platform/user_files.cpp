#include "platform/user_files.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr mode_t USER_DIR_MODE = 0755;
constexpr mode_t USER_FILE_MODE = 0644;

std::atomic<int> injected_write_error{0};
std::atomic<bool> player_files_kept{false};

bool is_directory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool failed(std::string* why, const std::string& what, int error_number) {
  if (why != nullptr) *why = what + ": " + strerror(error_number);
  return false;
}

// Tries before a temporary or set-aside name is given up: each one taken means another name.
constexpr int FREE_NAME_TRIES = 100;

// A new file at a name no one else holds: path.tmp-<process>-<n>. It is made here and now
// (O_EXCL), so a link or a file planted under a name we might pick is never followed or reused.
int create_temporary(const std::string& path, std::string& temp, std::string* why) {
  static std::atomic<unsigned> next{0};
  int error = EEXIST;
  for (int tries = 0; tries < FREE_NAME_TRIES && error == EEXIST; ++tries) {
    temp = path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(next++);
    const int fd =
        open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, USER_FILE_MODE);
    if (fd >= 0) return fd;
    error = errno;
  }
  temp.clear();
  failed(why, "cannot create a new file beside " + path, error);
  return -1;
}

// Writes the whole buffer to the new file `fd` and makes it durable before anyone renames it;
// closes it either way.
bool write_synced(int fd, const std::string& path, const void* bytes, size_t size,
                  std::string* why) {
  const char* at = static_cast<const char*>(bytes);
  size_t left = size;
  const int injected = injected_write_error.load();
  if (injected != 0) left /= 2;  // part of it goes to disk before the disk fails
  while (left > 0) {
    const ssize_t n = write(fd, at, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : EIO;
      close(fd);
      return failed(why, "cannot write " + path, error);
    }
    at += n;
    left -= static_cast<size_t>(n);
  }
  if (injected != 0 || fsync(fd) != 0) {
    const int error = injected != 0 ? injected : errno;
    close(fd);
    return failed(why, "cannot write " + path, error);
  }
  if (close(fd) != 0) return failed(why, "cannot write " + path, errno);
  return true;
}

// So the rename itself survives a power cut.
void sync_directory_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

namespace {

// $XDG_..._HOME/zentarok, or ~/FALLBACK/zentarok when that is unset or relative.
std::string user_dir(const char* variable, const char* fallback) {
  const char* base = getenv(variable);
  if (base != nullptr && base[0] == '/') return std::string(base) + "/zentarok";
  const char* home = getenv("HOME");
  if (home == nullptr || home[0] == '\0') return std::string();
  return std::string(home) + "/" + fallback + "/zentarok";
}

}  // namespace

std::string user_data_dir() {
  return user_dir("XDG_DATA_HOME", ".local/share");
}

std::string user_config_dir() {
  return user_dir("XDG_CONFIG_HOME", ".config");
}

bool make_directories(const std::string& path, std::string* why) {
  if (path.empty()) {
    if (why != nullptr) *why = "there is no folder for it (HOME is not set)";
    return false;
  }
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string prefix = path.substr(0, slash);
    if (mkdir(prefix.c_str(), USER_DIR_MODE) != 0 && errno != EEXIST)
      return failed(why, "cannot make the folder " + prefix, errno);
    if (slash == std::string::npos) break;
  }
  if (is_directory(path)) return true;
  return failed(why, "cannot make the folder " + path, ENOTDIR);
}

bool write_file_atomically(const std::string& path, const void* bytes, size_t size,
                           std::string* why) {
  std::string temp;
  const int fd = create_temporary(path, temp, why);
  if (fd < 0) return false;
  if (!write_synced(fd, path, bytes, size, why)) {
    unlink(temp.c_str());
    return false;
  }
  if (rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    unlink(temp.c_str());
    return failed(why, "cannot replace " + path, error);
  }
  sync_directory_of(path);
  return true;
}

void fail_file_writes_with(int error_number) {
  injected_write_error = error_number;
}

void keep_player_files_unchanged(bool keep) {
  player_files_kept = keep;
}

bool player_files_kept_unchanged() {
  return player_files_kept.load();
}

bool write_player_file(const std::string& path, const void* bytes, size_t size, std::string* why) {
  if (player_files_kept_unchanged()) return true;
  const size_t slash = path.rfind('/');
  if (slash != std::string::npos && slash > 0 && !make_directories(path.substr(0, slash), why))
    return false;
  return write_file_atomically(path, bytes, size, why);
}

namespace {

// Gives the file at `path` the name `aside` too, or instead, where no file has that name; 0, or
// why not.
int name_aside(const std::string& path, const std::string& aside, bool keep_original) {
  if (!keep_original) {
    if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // A file system that cannot refuse to replace in a rename: a second name, then the first
    // taken away.
    if (errno != EINVAL && errno != ENOSYS) return errno;
  }
  if (link(path.c_str(), aside.c_str()) != 0) return errno;
  if (keep_original || unlink(path.c_str()) == 0) return 0;
  const int error = errno;
  unlink(aside.c_str());
  return error;
}

}  // namespace

bool set_file_aside(const std::string& path, bool keep_original, std::string& aside,
                    std::string* why) {
  int error = EEXIST;
  for (int n = 1; n <= FREE_NAME_TRIES && error == EEXIST; ++n) {
    aside = path + DAMAGED_SUFFIX + (n == 1 ? std::string() : "-" + std::to_string(n));
    error = name_aside(path, aside, keep_original);
  }
  if (error == 0) return true;
  aside.clear();
  return failed(why, "cannot set " + path + " aside", error);
}

FileRead read_player_file(const std::string& path, size_t max_size,
                          std::vector<unsigned char>& bytes) {
  bytes.clear();
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return FileRead::UNREADABLE;
  if (!S_ISREG(st.st_mode)) return FileRead::NOT_REGULAR;
  // Nothing waits on a pipe put there since.
  const FileRead read = read_whole_file(path, max_size, bytes, {}, 0);
  return read == FileRead::NOT_A_FILE || read == FileRead::SILENT_PIPE ? FileRead::NOT_REGULAR
                                                                       : read;
}

namespace {

// Waits until the pipe has bytes or its writer is gone; false when the whole read's time is up.
// The time bounds the whole read, not each wait: a writer that sends a byte now and then does not
// keep the reader waiting for ever.
bool pipe_ready(int fd, std::chrono::steady_clock::time_point deadline) {
  pollfd p{fd, POLLIN, 0};
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    const int n = poll(&p, 1, static_cast<int>(left.count()));
    if (n < 0 && errno == EINTR) continue;
    return n > 0;
  }
}

}  // namespace

FileRead read_whole_file(const std::string& path, size_t max_size,
                         std::vector<unsigned char>& bytes, const std::string& prefix,
                         int pipe_silence_ms) {
  bytes.clear();
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return FileRead::UNREADABLE;
  const bool regular = S_ISREG(st.st_mode);
  if (!regular && !S_ISFIFO(st.st_mode)) return FileRead::NOT_A_FILE;
  if (regular && static_cast<uint64_t>(st.st_size) > max_size) return FileRead::TOO_LARGE;
  // A named pipe without a writer would block the open itself.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | (regular ? 0 : O_NONBLOCK));
  if (fd < 0) return FileRead::UNREADABLE;
  // A regular file is read in one piece of the size it has; a pipe, or a file that grows
  // meanwhile, a piece at a time up to one byte past the limit.
  const size_t cap = max_size < SIZE_MAX ? max_size + 1 : max_size;
  size_t want = std::min(regular ? static_cast<size_t>(st.st_size) + 1 : size_t{65536}, cap);
  // The first bytes alone decide whether the file is one of ours.
  if (!prefix.empty()) want = std::min(want, std::max(prefix.size(), size_t{1}));
  size_t have = 0;
  FileRead result = FileRead::READ;
  bytes.resize(want);
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(pipe_silence_ms);
  for (;;) {
    if (!regular && !pipe_ready(fd, deadline)) {
      result = FileRead::SILENT_PIPE;
      break;
    }
    const ssize_t n = read(fd, bytes.data() + have, want - have);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      result = FileRead::UNREADABLE;
      break;
    }
    if (n == 0) break;  // the end of the file, or the pipe's writer is done
    have += static_cast<size_t>(n);
    if (!prefix.empty() &&
        std::memcmp(bytes.data(), prefix.data(), std::min(have, prefix.size())) != 0) {
      result = FileRead::FOREIGN;
      break;
    }
    if (have > max_size) {
      result = FileRead::TOO_LARGE;
      break;
    }
    if (have == want) {
      const size_t grown = regular ? static_cast<size_t>(st.st_size) + 1 : size_t{65536};
      want = std::min(cap, std::max(grown, want > cap / 2 ? cap : 2 * want));
      bytes.resize(want);
    }
  }
  close(fd);
  if (result == FileRead::READ && have < prefix.size()) result = FileRead::FOREIGN;
  bytes.resize(result == FileRead::READ ? have : 0);
  return result;
}

std::string file_read_failure(FileRead result) {
  switch (result) {
    case FileRead::READ:
      return "it was read";
    case FileRead::UNREADABLE:
      return "it cannot be read";
    case FileRead::TOO_LARGE:
      return "it is too large";
    case FileRead::NOT_A_FILE:
      return "it is neither a regular file nor a pipe";
    case FileRead::FOREIGN:
      return "it is not one of this game's files";
    case FileRead::NOT_REGULAR:
      return "it is not a regular file";
    case FileRead::SILENT_PIPE:
      return "it is a pipe that did not deliver the whole file within " +
             std::to_string(PIPE_SILENCE_LIMIT_MS / 1000) + " seconds";
  }
  return "it cannot be read";
}
