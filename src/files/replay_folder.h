// The folder of saved replays: each finished play is written there as a file named by its date and
// time, atomically and on a thread of its own so the game never waits for the disk; the newest
// REPLAYS_KEPT are kept, newest by the start time each file records (the clock may have stepped
// back since an older one was named).
#pragma once

#include <string>
#include <thread>
#include <vector>

#include "files/replay_file.h"

constexpr int REPLAYS_KEPT = 100;

// The folder the game saves replays in, inside the player's data folder; the runner lists the one
// in its working folder.
constexpr const char* REPLAYS_FOLDER_NAME = "replays";
// The replays folder in `data_folder`; empty when that is empty, and then nothing is saved.
std::string replays_folder_in(const std::string& data_folder);

class ReplayFolder {
 public:
  // An empty `path` saves nothing.
  explicit ReplayFolder(std::string path);
  ~ReplayFolder();  // waits for the last save
  ReplayFolder(const ReplayFolder&) = delete;
  ReplayFolder& operator=(const ReplayFolder&) = delete;

  void save(Replay&& replay);
  // Waits until every save so far is on disk.
  void wait();

 private:
  std::string path_;
  std::thread writer_;
};

// The replays in the folder at `path`, oldest first by the start time each records. Only regular
// files that read back whole as replays of this game's format count (a damaged or cut file, one
// too large to be a replay, links, folders and other files are not replays of ours): only they
// are counted against the replays kept, and only they are ever removed.
std::vector<std::string> replays_oldest_first(const std::string& path);

// Every regular file in the folder at `path` named like a replay, newest name first, whatever it
// holds: the Replays screen lists damaged files and other versions too, marked as such.
std::vector<std::string> replay_named_files_newest_first(const std::string& path);

// Writes `replay` into the folder at `path` (made when missing) under a new name from its date,
// then removes the oldest replays beyond `keep` (never the one just written). Returns the file's
// path; empty on failure, with `why` (when given) saying what failed.
std::string save_replay_in(const std::string& path, const Replay& replay, int keep,
                           std::string* why = nullptr);
