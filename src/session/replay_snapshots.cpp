#include "session/replay_snapshots.h"

#include <algorithm>
#include <cstring>

#include "record/game.h"

namespace {

// A span's head: where it starts in the record and how long it is.
struct SpanHead {
  uint32_t offset;
  uint32_t length;
};
// A run of fewer zeros than this costs less inside a span than as a span head of its own.
constexpr size_t SHORT_GAP = sizeof(SpanHead);
// Room a watch sets aside per snapshot: the densest record of a whole stage packs into 67 KB.
constexpr size_t ROOM_PER_SNAPSHOT = 96u << 10;

}  // namespace

size_t pack_record(const unsigned char* record, size_t size, unsigned char* out, size_t room) {
  size_t written = 0;
  size_t i = 0, end = 0;
  while (next_nonzero_span(record, size, SHORT_GAP, i, end)) {
    const SpanHead head{static_cast<uint32_t>(i), static_cast<uint32_t>(end - i)};
    if (room - written < sizeof head + head.length) return 0;
    std::memcpy(out + written, &head, sizeof head);
    std::memcpy(out + written + sizeof head, record + i, head.length);
    written += sizeof head + head.length;
    i = end;
  }
  return written;
}

void unpack_record(const unsigned char* packed, size_t packed_size, unsigned char* record,
                   size_t size) {
  std::memset(record, 0, size);
  size_t at = 0;
  while (at < packed_size) {
    SpanHead head;
    std::memcpy(&head, packed + at, sizeof head);
    std::memcpy(record + head.offset, packed + at + sizeof head, head.length);
    at += sizeof head + head.length;
  }
}

void ReplaySnapshots::open(const Replay& replay) {
  close();
  const size_t count = std::min<size_t>(SNAPSHOT_MAX, replay.iterations / SNAPSHOT_INTERVAL + 1);
  slots_.resize(count);
  const size_t room = std::min(SNAPSHOT_ARENA_BYTES, count * ROOM_PER_SNAPSHOT);
  arena_.reset(new unsigned char[room]);
  room_ = room;
}

void ReplaySnapshots::close() {
  slots_.clear();
  slots_.shrink_to_fit();
  arena_.reset();
  room_ = 0;
  used_ = 0;
  kept_ = 0;
}

size_t ReplaySnapshots::bytes_reserved() const {
  return room_ + slots_.size() * sizeof(Slot);
}

void ReplaySnapshots::note(const ReplayPosition& position) {
  if (position.done % SNAPSHOT_INTERVAL != 0) return;
  const size_t k = position.done / SNAPSHOT_INTERVAL;
  // Kept in order, without a gap: the arena fills from the front.
  if (k != static_cast<size_t>(kept_) || k >= slots_.size()) return;
  const size_t size = pack_record(reinterpret_cast<const unsigned char*>(&g), sizeof g,
                                  arena_.get() + used_, room_ - used_);
  if (size == 0) return;  // the arena is full: seeks past here play on from the last one
  Slot& slot = slots_[k];
  slot.position = position;
  slot.at = used_;
  slot.size = size;
  used_ += size;
  kept_ += 1;
}

int ReplaySnapshots::latest_at_or_before(uint32_t iteration) const {
  if (kept_ == 0) return -1;
  return static_cast<int>(
      std::min<uint32_t>(iteration / SNAPSHOT_INTERVAL, static_cast<uint32_t>(kept_ - 1)));
}

uint32_t ReplaySnapshots::kept_through() const {
  return kept_ == 0 ? 0 : iteration_of(kept_ - 1);
}

void ReplaySnapshots::restore(int snapshot, ReplayPosition& position) const {
  const Slot& slot = slots_[static_cast<size_t>(snapshot)];
  unpack_record(arena_.get() + slot.at, slot.size, reinterpret_cast<unsigned char*>(&g), sizeof g);
  position = *slot.position;
}
