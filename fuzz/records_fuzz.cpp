// Any byte string as records.dat is either refused with a reason, leaving empty records, or read
// as records whose counts agree and which encode back to the very same bytes. Each input is tried
// as it is and again with a valid checksum put on it, so the checks behind the checksum are
// reached too. Built with clang's libFuzzer by scripts/fuzz-records.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "files/records.h"
#include "record/game.h"

namespace {

void check(const unsigned char* data, size_t size) {
  Records records;
  std::string error;
  if (!decode_records(data, size, records, error)) {
    if (error.empty() || encode_records(records) != encode_records(Records{})) abort();
    return;
  }
  for (const PlayRecords& p : records.play)
    if (p.clears > p.plays || p.clears_without_miss > p.clears || p.clears_without_bomb > p.clears)
      abort();
  for (const auto& kind : records.phase)
    for (const auto& difficulty : kind)
      for (const PhaseRecords& ph : difficulty)
        if (static_cast<uint64_t>(ph.captures) + ph.timeouts > ph.attempts) abort();
  const std::string again = encode_records(records);
  if (again.size() != size || std::memcmp(again.data(), data, size) != 0) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  check(data, size);
  if (size >= 4) {
    std::string fixed(reinterpret_cast<const char*>(data), size);
    const uint32_t sum = static_cast<uint32_t>(hash_bytes(fixed.data(), size - 4));
    for (int b = 0; b < 4; ++b) fixed[size - 4 + b] = static_cast<char>(sum >> (8 * b));
    check(reinterpret_cast<const unsigned char*>(fixed.data()), size);
  }
  return 0;
}
