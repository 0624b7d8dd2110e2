#include "files/replay_folder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/stamped_names.h"
#include "platform/user_files.h"

namespace {

// YYYYMMDD-HHMMSS, then -2, -3, ... when a play in the same second was saved already.
// Plays saved in one second beyond this many are not saved.
constexpr int SAME_SECOND_MAX = 999;

// Plays started in the same second are told apart by when their files were written.
struct Found {
  int64_t date;
  std::filesystem::file_time_type written;
  std::string path;
  bool operator<(const Found& other) const {
    if (date != other.date) return date < other.date;
    if (written != other.written) return written < other.written;
    return path < other.path;
  }
};

// The replays in the folder with the start time each one records, oldest first. Only regular
// files of this game's replay format count: links, folders and anything else are not ours.
bool named_like_a_replay(const std::filesystem::directory_entry& entry) {
  const std::string name = entry.path().filename().string();
  const size_t suffix = std::strlen(REPLAY_FILE_SUFFIX);
  return name.size() > suffix &&
         name.compare(name.size() - suffix, suffix, REPLAY_FILE_SUFFIX) == 0;
}

// A stamped name's place among the others: YYYYMMDD-HHMMSS, then -2, -3, ... for later plays in
// the same second, so the plain name is the first of its second.
std::pair<std::string, int> name_order(const std::string& path) {
  const std::string stem = std::filesystem::path(path).stem().string();
  std::string stamp;
  int number = 1;
  if (read_stamped_name(stem, stamp, number)) return {stamp, number};
  return {stem, 1};
}

std::vector<Found> replays_found(const std::string& path) {
  std::vector<Found> found;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(path, ec)) {
    const std::string file = entry.path().string();
    if (!named_like_a_replay(entry)) continue;
    int64_t date = 0;
    if (!replay_file_whole(file, date)) continue;
    found.push_back(Found{date, std::filesystem::last_write_time(file, ec), file});
  }
  std::sort(found.begin(), found.end());
  return found;
}

// Removes the oldest replays beyond `keep`, by the start time recorded in each; `kept` (the file
// just written) is never one of them, whatever its date.
void remove_oldest(const std::string& path, int keep, const std::string& kept) {
  std::vector<Found> replays = replays_found(path);
  size_t excess = replays.size() > static_cast<size_t>(keep) ? replays.size() - keep : 0;
  std::error_code ec;
  for (size_t i = 0; i < replays.size() && excess > 0; ++i) {
    if (replays[i].path == kept) continue;
    std::filesystem::remove(replays[i].path, ec);
    --excess;
  }
}

}  // namespace

std::vector<std::string> replays_oldest_first(const std::string& path) {
  std::vector<std::string> replays;
  for (Found& f : replays_found(path)) replays.push_back(std::move(f.path));
  return replays;
}

std::vector<std::string> replay_named_files_newest_first(const std::string& path) {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(path, ec)) {
    if (named_like_a_replay(entry) && entry.is_regular_file(ec) && !entry.is_symlink(ec))
      files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
    return name_order(b) < name_order(a);
  });
  return files;
}

std::string save_replay_in(const std::string& path, const Replay& replay, int keep,
                           std::string* why) {
  const auto fail = [why](const std::string& reason) {
    if (why != nullptr) *why = reason;
    return std::string();
  };
  if (player_files_kept_unchanged())
    return fail("nothing of the player's changes while a replay plays");
  if (!make_directories(path, why)) return std::string();
  const std::string stamp = local_time_stamp(replay.date);
  if (stamp.empty()) return fail("its start time cannot be written as a date");
  const std::string file = free_stamped_path(path, "", stamp, REPLAY_FILE_SUFFIX, SAME_SECOND_MAX);
  if (file.empty()) return fail("every name for its second is taken");
  const std::vector<unsigned char> bytes = encode_replay(replay);
  if (!write_player_file(file, bytes.data(), bytes.size(), why)) return std::string();
  remove_oldest(path, keep, file);
  return file;
}

std::string replays_folder_in(const std::string& data_folder) {
  return data_folder.empty() ? data_folder : data_folder + "/" + REPLAYS_FOLDER_NAME;
}

ReplayFolder::ReplayFolder(std::string path) : path_(std::move(path)) {}

ReplayFolder::~ReplayFolder() {
  wait();
}

void ReplayFolder::wait() {
  if (writer_.joinable()) writer_.join();
}

void ReplayFolder::save(Replay&& replay) {
  if (path_.empty() || player_files_kept_unchanged()) return;
  wait();  // the last play's file was written long ago; this keeps one write at a time
  writer_ = std::thread([path = path_, replay = std::move(replay)] {
    std::string why;
    if (save_replay_in(path, replay, REPLAYS_KEPT, &why).empty())
      fprintf(stderr, "Zentarok: the replay could not be saved in %s (%s).\n", path.c_str(),
              why.c_str());
  });
}
