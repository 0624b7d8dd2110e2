// The saved replays as the Replays screen lists them: newest first, each from its header alone
// when the list is made (never during play), so a folder of large files opens at once. A file
// this version cannot play is kept with the reason, and one found damaged or not playing as
// recorded when it was chosen is marked so, with the reason, for the rest of the session.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/replay_file.h"

enum class ReplayState {
  Playable,
  OtherVersion,
  Damaged,
  Differs,  // watched, it did not play as recorded
};

struct ReplayEntry {
  std::string path;
  ReplayState state = ReplayState::Damaged;
  std::string reason;  // why it cannot be played, as the reader says it
  // Another version's file: its format and the game version that recorded it (empty when the
  // format is another).
  uint32_t format_version = 0;
  std::string game_version;
  // From the file's name: "2026-12-13 17:45:03".
  std::string when;
  // From the file, when it could be read: the header's difficulty, end, where the play ended
  // and which practice it was.
  int difficulty = -1;
  ReplayEnd end = ReplayEnd::Title;
  uint32_t iterations = 0;
  uint32_t played = 0;  // the play's own length, its pauses left out (when the file says)
  bool end_place_known = false;
  int32_t end_stage_frame = 0;
  int end_boss_phase = -1;
  PracticeMark practice;
  int practice_result = RESULT_NONE;
};

// A replay chosen from the list was refused (Damaged) or stopped where it left its file
// (Differs): every list made from now on shows it so, with `reason`, while the file stays as it
// was (the same size and time of writing).
void note_replay_fault(const std::string& path, ReplayState state, const std::string& reason);

// At most `most` replays of the folder, newest first.
std::vector<ReplayEntry> list_replays(const std::string& folder, size_t most);

// "1:23" (minutes and seconds of play at 60 iterations a second); hours when there are any.
std::string replay_length_text(uint32_t iterations);
