// Snapshots of a watched replay, so that it can be sought and rewound: every SNAPSHOT_INTERVAL
// iterations the game record, packed as its spans of non-zero bytes (most of the record's tables
// are empty: a record of 1.6 MB packs into a few tens of KB), with where the replay's input and
// its check stood then. The table and the arena they are packed into are made once when the watch
// starts; keeping one allocates nothing. The bullet extents are unknown between iterations, the
// run options stay the replay's for the whole watch and the music follows the record, so the
// record and the position are all a restore brings back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "files/replay_file.h"
#include "session/replay_check.h"
#include "shared/input.h"

// Five seconds of play; a seek then plays at most this many iterations forward.
constexpr uint32_t SNAPSHOT_INTERVAL = 300;
// Room for an hour of play (720 snapshots); a longer replay keeps its first hour and plays on
// from the last snapshot past it.
constexpr int SNAPSHOT_MAX = 720;
// A packed record is 3 to 70 KB in a whole stage; 48 MB holds the hour even at its densest.
constexpr size_t SNAPSHOT_ARENA_BYTES = 48u << 20;

// Where a watched replay stands beside its record.
struct ReplayPosition {
  uint32_t done = 0;  // iterations played
  ReplayInput input;
  ReplayCheck check;
  InputFrame read;  // what the game read in the last iteration (input_read)
  explicit ReplayPosition(const Replay& replay) : input(replay), check(replay) {}
};

class ReplaySnapshots {
 public:
  // A table for `replay`: nothing kept yet.
  void open(const Replay& replay);
  void close();
  // After an iteration (or at the start): keeps the record and `position` when it is a
  // snapshot's turn and that snapshot is not kept yet.
  void note(const ReplayPosition& position);
  // The kept snapshot latest at or before `iteration` (-1 when none is).
  int latest_at_or_before(uint32_t iteration) const;
  uint32_t iteration_of(int snapshot) const {
    return static_cast<uint32_t>(snapshot) * SNAPSHOT_INTERVAL;
  }
  // Puts the record and the position back as snapshot `snapshot` (a kept one) holds them.
  void restore(int snapshot, ReplayPosition& position) const;
  // The iteration up to which snapshots were kept without a gap.
  uint32_t kept_through() const;
  int kept() const { return kept_; }
  size_t bytes_used() const { return used_; }
  // What the watch holds for them: the arena and the table.
  size_t bytes_reserved() const;

 private:
  struct Slot {
    std::optional<ReplayPosition> position;
    size_t at = 0, size = 0;
  };
  std::vector<Slot> slots_;
  std::unique_ptr<unsigned char[]> arena_;
  size_t room_ = 0;
  size_t used_ = 0;
  int kept_ = 0;
};

// The record's bytes as spans of non-zero bytes into `out` (room for `room` bytes); 0 when they
// do not fit. Unpacking gives back the same bytes.
size_t pack_record(const unsigned char* record, size_t size, unsigned char* out, size_t room);
void unpack_record(const unsigned char* packed, size_t packed_size, unsigned char* record,
                   size_t size);
