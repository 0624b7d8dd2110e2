#include "app/runner/state_file.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr char MAGIC[8] = {'Z', 'S', 'T', 'A', 'T', 'E', '1', '\n'};

void put_u32(std::vector<unsigned char>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

bool get_u32(const std::vector<unsigned char>& in, size_t& at, uint32_t& v) {
  if (in.size() - at < 4) return false;
  v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(in[at + i]) << (8 * i);
  at += 4;
  return true;
}

}  // namespace

// Layout: the magic, the record size, then pairs of (zero bytes skipped, literal bytes) each
// as a count followed by the literal bytes themselves.
bool write_state_file(const std::string& path, const Game& game) {
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&game);
  const size_t size = sizeof game;
  std::vector<unsigned char> out(MAGIC, MAGIC + sizeof MAGIC);
  put_u32(out, static_cast<uint32_t>(size));
  size_t at = 0;
  while (at < size) {
    size_t zeros = 0;
    while (at + zeros < size && bytes[at + zeros] == 0) ++zeros;
    size_t literal = 0;
    // A literal run ends at the first stretch of 8 zero bytes (shorter stretches stay in it).
    while (at + zeros + literal < size) {
      size_t next_zeros = 0;
      while (next_zeros < 8 && at + zeros + literal + next_zeros < size &&
             bytes[at + zeros + literal + next_zeros] == 0)
        ++next_zeros;
      if (next_zeros == 8) break;
      literal += next_zeros == 0 ? 1 : next_zeros;
    }
    put_u32(out, static_cast<uint32_t>(zeros));
    put_u32(out, static_cast<uint32_t>(literal));
    out.insert(out.end(), bytes + at + zeros, bytes + at + zeros + literal);
    at += zeros + literal;
  }
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
  return std::fclose(file) == 0 && written;
}

bool read_state_file(const std::string& path, Game& game) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  std::vector<unsigned char> in;
  unsigned char chunk[65536];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
    in.insert(in.end(), chunk, chunk + got);
  std::fclose(file);
  if (in.size() < sizeof MAGIC || std::memcmp(in.data(), MAGIC, sizeof MAGIC) != 0) return false;
  size_t at = sizeof MAGIC;
  uint32_t size = 0;
  if (!get_u32(in, at, size) || size != sizeof(Game)) return false;
  std::vector<unsigned char> record(size, 0);
  size_t filled = 0;
  while (at < in.size()) {
    uint32_t zeros = 0, literal = 0;
    if (!get_u32(in, at, zeros) || !get_u32(in, at, literal)) return false;
    if (zeros > size - filled || literal > size - filled - zeros || literal > in.size() - at)
      return false;
    filled += zeros;
    std::memcpy(record.data() + filled, in.data() + at, literal);
    filled += literal;
    at += literal;
  }
  if (filled != size) return false;
  std::memcpy(static_cast<void*>(&game), record.data(), size);
  return true;
}
