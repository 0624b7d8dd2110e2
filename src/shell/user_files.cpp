/*
 * Finds the player's data folder, creates folders with their missing parents, and replaces files
 * whole. New contents go to a temporary file beside the target, which is synced and then renamed
 * over it, so a failed write leaves the old file in place.
 */
#include "shell/user_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr mode_t USER_DIR_MODE = 0755;

bool is_directory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Writes the whole buffer to a new file and makes it durable before anyone renames it.
bool write_synced(const std::string& path, const void* bytes, size_t size) {
  FILE* file = fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = fwrite(bytes, 1, size, file) == size;
  // The call stands left of && so that it runs even after a failure; the file is closed on every
  // path.
  ok = fflush(file) == 0 && ok;
  ok = fsync(fileno(file)) == 0 && ok;
  ok = fclose(file) == 0 && ok;
  return ok;
}

// So the rename itself survives a power cut.
void sync_directory_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

std::string user_data_dir() {
  const char* data_home = getenv("XDG_DATA_HOME");
  if (data_home != nullptr && data_home[0] == '/') return std::string(data_home) + "/zentarok";
  const char* home = getenv("HOME");
  if (home == nullptr || home[0] == '\0') return std::string();
  return std::string(home) + "/.local/share/zentarok";
}

bool make_directories(const std::string& path) {
  if (path.empty()) return false;
  // Starts at 1 to skip a leading slash: "/a/b" creates "/a" here and "/a/b" after the loop.
  for (size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    const std::string prefix = path.substr(0, slash);
    if (mkdir(prefix.c_str(), USER_DIR_MODE) != 0 && errno != EEXIST) return false;
  }
  if (mkdir(path.c_str(), USER_DIR_MODE) != 0 && errno != EEXIST) return false;
  // EEXIST is also given for a plain file of that name, so success needs this last check.
  return is_directory(path);
}

bool write_file_atomically(const std::string& path, const void* bytes, size_t size) {
  const std::string temp = path + ".tmp";
  if (!write_synced(temp, bytes, size) || rename(temp.c_str(), path.c_str()) != 0) {
    unlink(temp.c_str());
    return false;
  }
  sync_directory_of(path);
  return true;
}
