// What the player has achieved, kept across programs in records.dat: per difficulty the plays,
// clears and best graze, and per boss phase the attempts, captures and timeouts, real play and
// practice apart. A small versioned little-endian file with a checksum; anything that does not
// read back whole and consistent is set aside and the records start new.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "record/boss_state.h"

constexpr int DIFFICULTY_COUNT = 2;  // normal, hard

struct PlayRecords {
  uint32_t plays;
  uint32_t clears;
  uint32_t clears_without_miss;  // no ship lost
  uint32_t clears_without_bomb;
  uint32_t best_graze;     // most graze in one play
  uint32_t frames_played;  // play frames, pauses left out
};

struct PhaseRecords {
  uint32_t attempts;  // attacks begun
  uint32_t captures;  // beaten without losing a ship or bombing
  uint32_t timeouts;
};

enum RecordsKind { RECORDS_REAL = 0, RECORDS_PRACTICE = 1, RECORDS_KINDS = 2 };

struct Records {
  PlayRecords play[DIFFICULTY_COUNT];
  PhaseRecords phase[RECORDS_KINDS][DIFFICULTY_COUNT][BOSS_PHASE_COUNT];
};

constexpr uint32_t RECORDS_FORMAT_VERSION = 1;
constexpr const char* RECORDS_FILE_NAME = "records.dat";
// Magic, version, every field as 32 bits, the checksum.
constexpr size_t RECORDS_FILE_SIZE = 4 + 4 + sizeof(Records) + 4;

// The records the screens show and practice opens its starts by. Only the window game loads and
// saves them (records_file set); everything else starts with them empty and never writes them.
extern Records player_records;
extern std::string records_file;

std::string encode_records(const Records& records);
// Reads a records file's bytes; false with one sentence in `error` for anything that is not a
// whole, consistent records file of this version (then `out` is all zero).
bool decode_records(const unsigned char* bytes, size_t size, Records& out, std::string& error);

// Reads the file at `path`. A missing file gives empty records. A damaged one is renamed aside
// (`path` + ".damaged"), one line on stderr says so, and the records start empty.
Records load_records(const std::string& path);
// Writes the records atomically; a failure says why in one line on stderr and keeps the old file.
bool save_records(const std::string& path, const Records& records);
