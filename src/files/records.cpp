/*
 * Turns the Records counters into a fixed-size byte image and back, and loads and saves that
 * image. Encoding writes the magic, the version, the struct as 32-bit words and a checksum over
 * all of that. Decoding checks length, magic, version, checksum and plausibility in that order
 * before it hands any counter out. Loading falls back to empty records when no valid image can be
 * read, and first tries to move a bad file aside so that a later save does not replace it.
 */
#include "files/records.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <vector>

#include "platform/little_endian.h"
#include "platform/user_files.h"
#include "record/game.h"

Records player_records;
std::string records_file;

namespace {

constexpr char MAGIC[4] = {'Z', 'R', 'E', 'C'};
constexpr size_t FIELD_COUNT = sizeof(Records) / sizeof(uint32_t);
constexpr size_t BODY_SIZE = RECORDS_FILE_SIZE - 4;

// encode_records and decode_records move the struct through a uint32_t array with memcpy, which
// needs a trivially copyable type.
static_assert(std::is_trivially_copyable_v<Records>, "Records is a plain record");
static_assert(sizeof(Records) % sizeof(uint32_t) == 0, "Records holds 32-bit fields only");

void put_le32(uint32_t v, std::string& out) {
  unsigned char bytes[4];
  write_le32(v, bytes);
  out.append(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

uint32_t checksum(const void* bytes, size_t size) {
  return static_cast<uint32_t>(hash_bytes(bytes, size));
}

// Counts that cannot happen together, or that no play reaches, mean the file was not written by
// the game.
bool consistent(const Records& r) {
  for (int d = 0; d < DIFFICULTY_COUNT; ++d) {
    const PlayRecords& p = r.play[d];
    if (p.clears > p.plays || p.clears_without_miss > p.clears || p.clears_without_bomb > p.clears)
      return false;
    // Graze stops counting at the goal that earns the extra ship.
    if (p.best_graze > static_cast<uint32_t>(graze_goal_of(d))) return false;
  }
  // The sum is taken in 64 bits because it could wrap in 32: captures and timeouts of 0x80000000
  // each would add up to 0 and pass against 0x80000000 attempts.
  for (const auto& kind : r.phase)
    for (const auto& difficulty : kind)
      for (const PhaseRecords& ph : difficulty)
        if (ph.captures > ph.attempts || ph.timeouts > ph.attempts ||
            ph.captures + static_cast<uint64_t>(ph.timeouts) > ph.attempts)
          return false;
  return true;
}

}  // namespace

std::string encode_records(const Records& records) {
  std::string out(MAGIC, sizeof MAGIC);
  put_le32(RECORDS_FORMAT_VERSION, out);
  uint32_t fields[FIELD_COUNT];
  std::memcpy(fields, &records, sizeof fields);
  for (uint32_t f : fields) put_le32(f, out);
  // The checksum is worked out before its own four bytes are appended, so it covers the same
  // BODY_SIZE bytes that decode_records hashes.
  put_le32(checksum(out.data(), out.size()), out);
  return out;
}

bool decode_records(const unsigned char* bytes, size_t size, Records& out, std::string& error) {
  out = Records{};
  // The exact length is settled first because the reads below use fixed offsets without bounds
  // checks of their own.
  if (size != RECORDS_FILE_SIZE) {
    error =
        "it is " + std::to_string(size) + " bytes long, not " + std::to_string(RECORDS_FILE_SIZE);
    return false;
  }
  if (std::memcmp(bytes, MAGIC, sizeof MAGIC) != 0) {
    error = "it is not a records file";
    return false;
  }
  const uint32_t version = read_le32(bytes + 4);
  if (version != RECORDS_FORMAT_VERSION) {
    error = "it is of format version " + std::to_string(version) + ", not " +
            std::to_string(RECORDS_FORMAT_VERSION);
    return false;
  }
  if (read_le32(bytes + BODY_SIZE) != checksum(bytes, BODY_SIZE)) {
    error = "its checksum does not match";
    return false;
  }
  uint32_t fields[FIELD_COUNT];
  // The fields begin after 4 bytes of magic and 4 of version: field 0 is at byte 8, field 3 at
  // byte 20.
  for (size_t i = 0; i < FIELD_COUNT; ++i) fields[i] = read_le32(bytes + 8 + 4 * i);
  // Decoded into a local, so that out stays zeroed if the counts turn out inconsistent.
  Records read;
  std::memcpy(&read, fields, sizeof read);
  if (!consistent(read)) {
    error = "its counts contradict one another";
    return false;
  }
  out = read;
  return true;
}

Records load_records(const std::string& path) {
  std::vector<unsigned char> bytes;
  // Twice the size is enough to tell a file that is too long.
  const FileRead read = read_player_file(path, 2 * RECORDS_FILE_SIZE, bytes);
  // errno has to be looked at before another call can overwrite it. A file that does not exist is
  // an ordinary first start, not damage.
  if (read == FileRead::UNREADABLE && errno == ENOENT) return Records{};
  Records records;
  std::string error;
  if (read == FileRead::UNREADABLE) {
    error = std::string("it cannot be read (") + std::strerror(errno) + ")";
  } else if (read != FileRead::READ) {
    error = file_read_failure(read);
  } else if (decode_records(bytes.data(), bytes.size(), records, error)) {
    return records;
  }
  std::string aside, why;
  if (set_file_aside(path, false, aside, &why)) {
    fprintf(stderr, "Zentarok: %s is damaged (%s); kept as %s, the records start new.\n",
            path.c_str(), error.c_str(), aside.c_str());
  } else {
    fprintf(stderr, "Zentarok: %s is damaged (%s); %s; the records start new.\n", path.c_str(),
            error.c_str(), why.c_str());
  }
  return Records{};
}

bool save_records(const std::string& path, const Records& records) {
  const size_t slash = path.rfind('/');
  if (slash != std::string::npos) make_directories(path.substr(0, slash));
  const std::string bytes = encode_records(records);
  std::string why;
  if (write_file_atomically(path, bytes.data(), bytes.size(), &why)) return true;
  fprintf(stderr, "Zentarok: the records could not be saved (%s).\n", why.c_str());
  return false;
}
