#include "platform/user_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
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
  for (size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    const std::string prefix = path.substr(0, slash);
    if (mkdir(prefix.c_str(), USER_DIR_MODE) != 0 && errno != EEXIST) return false;
  }
  if (mkdir(path.c_str(), USER_DIR_MODE) != 0 && errno != EEXIST) return false;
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

FileRead read_whole_file(const std::string& path, size_t max_size,
                         std::vector<unsigned char>& bytes) {
  bytes.clear();
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return FileRead::UNREADABLE;
  if (S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) > max_size)
    return FileRead::TOO_LARGE;
  FILE* file = fopen(path.c_str(), "rb");
  if (file == nullptr) return FileRead::UNREADABLE;
  // A regular file is read in one piece of the size it has; anything else, or a file that grows
  // meanwhile, a piece at a time up to one byte past the limit.
  const size_t cap = max_size < SIZE_MAX ? max_size + 1 : max_size;
  const size_t first = S_ISREG(st.st_mode) ? static_cast<size_t>(st.st_size) + 1 : 65536;
  size_t have = 0;
  FileRead result = FileRead::READ;
  for (size_t want = std::min(first, cap);; want = want > cap / 2 ? cap : 2 * want) {
    bytes.resize(want);
    have += fread(bytes.data() + have, 1, want - have, file);
    if (have < want) break;
    if (have > max_size) {
      result = FileRead::TOO_LARGE;
      break;
    }
  }
  if (ferror(file) != 0) result = FileRead::UNREADABLE;
  fclose(file);
  bytes.resize(result == FileRead::READ ? have : 0);
  return result;
}
