#include "shell/replay_folder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/stamped_names.h"
#include "platform/user_files.h"

namespace {

// YYYYMMDD-HHMMSS, then -2, -3, ... when a play in the same second was saved already.
constexpr size_t STAMP_LENGTH = LOCAL_TIME_STAMP_LENGTH;
// Plays saved in one second beyond this many are not saved.
constexpr int SAME_SECOND_MAX = 999;

// The name's place in time: its stamp, then its number within the second (1 when it has none);
// -1 for a name that is not a replay's.
long long name_order(const std::string& name) {
  const size_t suffix = std::strlen(REPLAY_FILE_SUFFIX);
  if (name.size() < STAMP_LENGTH + suffix ||
      name.compare(name.size() - suffix, suffix, REPLAY_FILE_SUFFIX) != 0)
    return -1;
  long long order = 0;
  for (size_t i = 0; i < STAMP_LENGTH; ++i) {
    if (i == 8) {
      if (name[i] != '-') return -1;
      continue;
    }
    if (name[i] < '0' || name[i] > '9') return -1;
    order = order * 10 + (name[i] - '0');
  }
  const std::string number = name.substr(STAMP_LENGTH, name.size() - suffix - STAMP_LENGTH);
  int n = 1;
  if (!number.empty()) {
    if (number.size() < 2 || number.size() > 4 || number[0] != '-') return -1;
    n = 0;
    for (size_t i = 1; i < number.size(); ++i) {
      if (number[i] < '0' || number[i] > '9') return -1;
      n = n * 10 + (number[i] - '0');
    }
  }
  return order * 10000 + n;
}

}  // namespace

std::vector<std::string> replays_oldest_first(const std::string& path) {
  std::vector<std::pair<long long, std::string>> found;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(path, ec)) {
    const long long order = name_order(entry.path().filename().string());
    if (order >= 0 && entry.is_regular_file(ec)) found.emplace_back(order, entry.path().string());
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> replays;
  for (auto& f : found) replays.push_back(std::move(f.second));
  return replays;
}

namespace {

void remove_oldest(const std::string& path, int keep) {
  const std::vector<std::string> replays = replays_oldest_first(path);
  std::error_code ec;
  for (size_t i = 0; i + keep < replays.size(); ++i) std::filesystem::remove(replays[i], ec);
}

}  // namespace

std::string save_replay_in(const std::string& path, const Replay& replay, int keep) {
  if (path.empty() || !make_directories(path)) return std::string();
  const std::string stamp = local_time_stamp(replay.date);
  if (stamp.empty()) return std::string();
  const std::string file = free_stamped_path(path, "", stamp, REPLAY_FILE_SUFFIX, SAME_SECOND_MAX);
  if (file.empty()) return std::string();
  const std::vector<unsigned char> bytes = encode_replay(replay);
  if (!write_file_atomically(file, bytes.data(), bytes.size())) return std::string();
  remove_oldest(path, keep);
  return file;
}

ReplayFolder::ReplayFolder(std::string path) : path_(std::move(path)) {}

ReplayFolder::~ReplayFolder() {
  wait();
}

void ReplayFolder::wait() {
  if (writer_.joinable()) writer_.join();
}

void ReplayFolder::save(Replay&& replay) {
  if (path_.empty()) return;
  wait();  // the last play's file was written long ago; this keeps one write at a time
  writer_ = std::thread([path = path_, replay = std::move(replay)] {
    if (save_replay_in(path, replay, REPLAYS_KEPT).empty())
      fprintf(stderr, "Zentarok: the replay could not be saved in %s\n", path.c_str());
  });
}
