// Numbers in files the game keeps (settings, replays) are little-endian whatever the machine.
#pragma once

#include <cstdint>
#include <cstring>

inline uint32_t read_le32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

inline void write_le32(uint32_t v, unsigned char* p) {
  for (int b = 0; b < 4; ++b) p[b] = static_cast<unsigned char>(v >> (8 * b));
}

inline uint64_t read_le64(const unsigned char* p) {
  return static_cast<uint64_t>(read_le32(p)) | static_cast<uint64_t>(read_le32(p + 4)) << 32;
}

inline void write_le64(uint64_t v, unsigned char* p) {
  write_le32(static_cast<uint32_t>(v), p);
  write_le32(static_cast<uint32_t>(v >> 32), p + 4);
}

// A signed field stored as its two's-complement bits.
inline int32_t read_le32_signed(const unsigned char* p) {
  const uint32_t u = read_le32(p);
  int32_t v;
  std::memcpy(&v, &u, sizeof v);
  return v;
}

inline void write_le32_signed(int32_t v, unsigned char* p) {
  uint32_t u;
  std::memcpy(&u, &v, sizeof u);
  write_le32(u, p);
}
