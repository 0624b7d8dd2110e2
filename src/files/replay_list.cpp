/*
 * Turns a folder's replay files into list entries and keeps, in memory only, the faults found in
 * them. Each path gets its date text from its name and its details from its header, but a
 * remembered fault overrides whatever the header says. Faults noted through note_replay_fault
 * therefore show from the next list_replays call on, as long as the file's size and time of
 * writing still match.
 */
#include "files/replay_list.h"

#include <sys/stat.h>

#include <cstdio>

#include "files/replay_folder.h"
#include "platform/stamped_names.h"
#include "shared/pacing.h"

namespace {

// "20261213-174503-2.zrp" -> "2026-12-13 17:45:03", as the game names the replays it saves.
// Any other name is shown as it is.
std::string when_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind('.');
  std::string s;
  int number = 0;
  if (dot == std::string::npos || !read_stamped_name(name.substr(0, dot), s, number)) return name;
  // For "20261213-174503" the date digits start at 0, 4 and 6 and the time digits at 9, 11 and 13,
  // skipping the dash at 8. A same-second number such as -2 is dropped, so such replays show the
  // same text.
  return s.substr(0, 4) + "-" + s.substr(4, 2) + "-" + s.substr(6, 2) + " " + s.substr(9, 2) + ":" +
         s.substr(11, 2) + ":" + s.substr(13, 2);
}

// Replays found faulty in this session, each with the file's size and time of writing then.
struct Fault {
  std::string path;
  off_t size;
  struct timespec written;
  ReplayState state;
  std::string reason;
};
// A few hundred at most: the list never shows more than the folder keeps.
constexpr size_t FAULTS_KEPT = 1024;
std::vector<Fault> faults;

bool same_file(const Fault& f, const struct stat& st) {
  return f.size == st.st_size && f.written.tv_sec == st.st_mtim.tv_sec &&
         f.written.tv_nsec == st.st_mtim.tv_nsec;
}

// The result points into `faults`, so it holds only until the next note_replay_fault, which may
// move or erase entries.
const Fault* fault_of(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return nullptr;
  for (const Fault& f : faults)
    if (f.path == path && same_file(f, st)) return &f;
  return nullptr;
}

}  // namespace

void note_replay_fault(const std::string& path, ReplayState state, const std::string& reason) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return;
  for (Fault& f : faults) {
    // One entry per path: a newer fault replaces the older one, along with the size and time it is
    // matched by.
    if (f.path == path) {
      f = Fault{path, st.st_size, st.st_mtim, state, reason};
      return;
    }
  }
  if (faults.size() == FAULTS_KEPT) faults.erase(faults.begin());
  faults.push_back(Fault{path, st.st_size, st.st_mtim, state, reason});
}

std::vector<ReplayEntry> list_replays(const std::string& folder, size_t most) {
  std::vector<std::string> files = replay_named_files_newest_first(folder);
  // Cut before any file is opened, so a full folder costs at most `most` reads; unplayable files
  // take up places too.
  if (files.size() > most) files.resize(most);
  std::vector<ReplayEntry> entries;
  entries.reserve(files.size());
  Replay replay;
  for (const std::string& path : files) {
    ReplayEntry e;
    e.path = path;
    e.when = when_of(path);
    std::string error;
    // A version 3 practice keeps its part only in its game state.
    const bool read = read_replay_header(path, replay, error) &&
                      (replay.format_version >= 4 || replay.end != ReplayEnd::PracticeEnd ||
                       read_replay_file(path, replay, error));
    if (const Fault* fault = fault_of(path)) {
      e.state = fault->state;
      e.reason = fault->reason;
    } else if (read) {
      e.state = ReplayState::Playable;
      e.difficulty = replay.difficulty;
      e.end = replay.end;
      e.iterations = replay.iterations;
      e.played = replay.played;
      e.end_place_known = replay.end_place_known;
      e.end_stage_frame = replay.end_stage_frame;
      e.end_boss_phase = replay.end_boss_phase;
      e.practice = replay.practice;
      e.practice_result = replay.practice_result;
    } else {
      e.reason = error;
      e.state = replay_file_versions(path, e.format_version, e.game_version)
                    ? ReplayState::OtherVersion
                    : ReplayState::Damaged;
    }
    entries.push_back(std::move(e));
  }
  return entries;
}

std::string replay_length_text(uint32_t iterations) {
  // Part seconds are dropped. At 60 iterations a second, 4980 give 83 seconds, "1:23", and 223500
  // give 3725 seconds, "1:02:05".
  const uint32_t seconds = iterations / FRAMES_PER_SECOND;
  char text[32];
  if (seconds >= 3600) {
    snprintf(text, sizeof text, "%u:%02u:%02u", seconds / 3600, seconds / 60 % 60, seconds % 60);
  } else {
    snprintf(text, sizeof text, "%u:%02u", seconds / 60, seconds % 60);
  }
  return text;
}
