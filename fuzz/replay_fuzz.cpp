// Any byte string as a replay file is either refused with a reason or read as a replay whose
// counts all agree; never a crash, a hang or an absurd allocation. Each input is tried as it is
// and again with a valid checksum put on it, so the checks behind the checksum are reached too.
// Built with clang's libFuzzer by scripts/fuzz-replay.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "files/replay_file.h"
#include "record/game.h"

namespace {

void check(const unsigned char* data, size_t size) {
  // Kept between inputs, as a long-running reader would: its game-state buffer is made once.
  static Replay replay;
  std::string error;
  if (!decode_replay(data, size, replay, error)) {
    if (error.empty()) abort();
    return;
  }
  uint64_t total = 0;
  for (const InputRun& run : replay.runs) {
    if (run.count == 0) abort();
    total += run.count;
  }
  if (total != replay.iterations || replay.iterations > REPLAY_MAX_ITERATIONS) abort();
  if (replay.checkpoints.size() != replay.iterations / REPLAY_CHECKPOINT_INTERVAL) abort();
  if (replay.start_state.size() != sizeof(Game)) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  check(data, size);
  std::vector<unsigned char> sealed(data, data + size);
  sealed.resize(size + 8);
  const uint64_t sum = hash_bytes(data, size);
  for (int b = 0; b < 8; ++b) sealed[size + b] = static_cast<unsigned char>(sum >> (8 * b));
  check(sealed.data(), sealed.size());
  return 0;
}
