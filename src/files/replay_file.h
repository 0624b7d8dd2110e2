// A replay: one play from its first frame, as the game state at that frame and the input the game
// read in every iteration after it, with state hashes to check that playing it back ends the
// same. The file is little-endian binary; reading it checks every size and count against the
// file and its limits before using it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shared/input.h"
#include "shared/practice_part.h"
#include "shared/settings.h"

// Version 3 adds where the play ended (its stage clock and boss phase), version 4 which practice
// the play was, version 5 how long it was played (its pauses left out), version 6 whether a
// practice was taken over from a replay; older files are read too, as they hold everything else.
constexpr uint32_t REPLAY_FORMAT_VERSION = 6;
constexpr uint32_t REPLAY_OLDEST_FORMAT_VERSION = 2;
// A state hash after every this many iterations.
constexpr uint32_t REPLAY_CHECKPOINT_INTERVAL = 300;
// About twelve days of play: far beyond any play, far below what the counters can hold.
constexpr uint32_t REPLAY_MAX_ITERATIONS = 1u << 26;
constexpr size_t REPLAY_MAX_FILE_SIZE = 64u << 20;
constexpr const char* REPLAY_FILE_SUFFIX = ".zrp";

// How the play ended, stored as one byte. Game over, stage clear, title, retry and the practice's
// end end the play inside the game itself: a replay that ends so must reach that end in its last
// iteration and not before. The others cut the play off from outside, so it is still going after
// the last iteration. New reasons take the next numbers and raise REPLAY_END_LAST; a number never
// changes its meaning. A practice left from its pause menu ends as Title or Retry.
enum class ReplayEnd : uint8_t {
  GameOver = 1,
  StageClear = 2,
  Title = 3,         // back to the title from the pause menu
  Retry = 4,         // a new play from the pause or game-over menu
  WindowClosed = 5,  // the program ended mid-play
  Full = 6,          // the recording had no room left
  RunEnd = 7,        // the runner's --frames ran out mid-play
  PracticeEnd = 8,   // the practised part was over (its result is in the header)
};
constexpr uint8_t REPLAY_END_LAST = 8;
const char* replay_end_name(ReplayEnd end);
// Whether a play that ends so ends by the game's own rules (game over, stage clear, title, retry,
// the practised part over).
bool replay_end_is_the_games(ReplayEnd end);

// `count` iterations with the same input.
struct InputRun {
  uint32_t count;
  InputFrame input;
};

struct Replay {
  uint32_t format_version = REPLAY_FORMAT_VERSION;  // as read; files are written as the newest
  char game_version[16];
  int64_t date;  // the play's start, seconds since 1970 (UTC)
  int difficulty;
  bool god;
  ReplayEnd end;
  ConfigData settings;  // the settings in force during the play
  uint64_t rng_state;   // the random generator at the play's first frame
  // The play's end iteration: its input ends there, and playing it back stops there.
  uint32_t iterations;
  // Where the play ended, from the game record after its last iteration (a replay list shows it
  // without playing the file; playing it back checks it). Unknown in version 2 files.
  bool end_place_known = true;
  int32_t end_stage_frame = 0;  // the stage clock
  int8_t end_boss_phase = -1;   // the boss phase on the field, -1 when no boss was there
  // Which practice the play was (its part NOT_PRACTICE for the whole game) and, when it ended
  // with its part, the result (PracticeResult). A version 3 practice replay (ended with its part)
  // has its part worked out from where it starts and ends, and no result.
  PracticeMark practice;
  int practice_result = RESULT_NONE;
  // The play's own length: its iterations less those spent in its pause menu (a list shows it
  // without playing the file; playing it back checks it). Before version 5 unknown, and then the
  // end iteration.
  bool played_known = true;
  uint32_t played = 0;
  // State hashes are game_digest's.
  uint64_t start_hash;  // the game record at the play's first frame
  uint64_t final_hash;  // the game record after the last iteration
  // The game record after iteration REPLAY_CHECKPOINT_INTERVAL * (k + 1); one per whole interval.
  std::vector<uint64_t> checkpoints;
  std::vector<InputRun> runs;
  // The game record's bytes at the play's first frame (sizeof(Game) of them).
  std::vector<unsigned char> start_state;
};

// The file's bytes. The start state is stored as its runs of non-zero bytes.
std::vector<unsigned char> encode_replay(const Replay& replay);

// A game record's bytes (sizeof(Game) of them) as its runs of non-zero bytes, as a replay keeps
// its start state; the runner's state files keep a record this way too. Decoding refuses bytes
// cut short or damaged, and a record of another size.
std::vector<unsigned char> encode_game_state(const std::vector<unsigned char>& state);
bool decode_game_state(const unsigned char* bytes, size_t size, std::vector<unsigned char>& state);

// The next span of a record's bytes worth keeping at or after `begin`: from its first non-zero
// byte (`begin`) to past its last (`end`), runs of fewer than `short_gap` zeros kept inside it, as
// they cost less there than the head of a span of their own. False when only zeros are left. The
// replay's start state and the snapshots of a studied replay are kept as these spans.
bool next_nonzero_span(const unsigned char* bytes, size_t size, size_t short_gap, size_t& begin,
                       size_t& end);

// Reads a replay file's bytes. Returns false with one sentence in `error` for anything that is not
// a complete, consistent replay of this format and game version: truncated or damaged bytes,
// another format version, sizes out of bounds, a header that does not match its body. Checking
// the start state against the game's rules is the caller's (place_replay_start).
bool decode_replay(const unsigned char* bytes, size_t size, Replay& out, std::string& error);

// Reads the file at `path` (refusing one over REPLAY_MAX_FILE_SIZE before reading it).
bool read_replay_file(const std::string& path, Replay& out, std::string& error);

// The header of the replay at `path` (a regular file, not a link), its fields checked against
// their ranges, without reading the rest: a list shows it at once, however large the file. Only
// reading the whole file (read_replay_file) says whether it is whole and playable.
bool read_replay_header(const std::string& path, Replay& out, std::string& error);

// Whether `path` is a regular file (not a link) holding a whole replay of a format this game
// reads (of any game version: its size within bounds, every byte as its checksum says), and the
// date it holds.
bool replay_file_whole(const std::string& path, int64_t& date);

// Whether `path` starts as a replay of another format or another game version than this game
// plays: then its format version, and the game version that recorded it (empty when the format
// is another, as the game version of another format cannot be trusted).
bool replay_file_versions(const std::string& path, uint32_t& format, std::string& game_version);

// Hands out a replay's input one iteration at a time, from the play's first frame on; past the
// end iteration there is none (nullptr).
class ReplayInput {
 public:
  explicit ReplayInput(const Replay& replay) : replay_(&replay) {}
  const InputFrame* next();

 private:
  const Replay* replay_;  // a pointer, so that a snapshot can keep where the input stands
  size_t run_ = 0;
  uint32_t used_ = 0;
};
