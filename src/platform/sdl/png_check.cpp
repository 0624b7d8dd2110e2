#include "platform/sdl/png_check.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr unsigned char PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint32_t PNG_MAX_DIMENSION = 0x7FFFFFFF;

// The CRC-32 PNG chunks carry, over the chunk type and data (zlib's, the same polynomial).
uint32_t chunk_crc(const unsigned char* bytes, size_t length) {
  uLong crc = crc32(0L, Z_NULL, 0);
  while (length > 0) {
    const uInt part = static_cast<uInt>(std::min<size_t>(length, 1u << 30));
    crc = crc32(crc, bytes, part);
    bytes += part;
    length -= part;
  }
  return static_cast<uint32_t>(crc);
}

uint32_t read_be32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
         static_cast<uint32_t>(p[2]) << 8 | static_cast<uint32_t>(p[3]);
}

bool read_file(const char* path, std::vector<unsigned char>& out) {
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return false;
  unsigned char buffer[65536];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    out.insert(out.end(), buffer, buffer + n);
  const bool ok = std::ferror(file) == 0;
  std::fclose(file);
  return ok;
}

// The bit depths each colour type allows.
bool valid_depth(unsigned color_type, unsigned depth) {
  switch (color_type) {
    case 0:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
      return depth == 8 || depth == 16;
    default:
      return false;
  }
}

bool valid_header(const unsigned char* data, uint32_t length, int* width, int* height) {
  if (length != 13) return false;
  const uint32_t w = read_be32(data), h = read_be32(data + 4);
  if (w == 0 || h == 0 || w > PNG_MAX_DIMENSION || h > PNG_MAX_DIMENSION) return false;
  if (!valid_depth(data[9], data[8]) || data[10] != 0 || data[11] != 0 || data[12] > 1)
    return false;
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  return true;
}

}  // namespace

bool check_png_file(const char* path, int* width, int* height) {
  std::vector<unsigned char> bytes;
  if (!read_file(path, bytes) || bytes.size() < sizeof PNG_SIGNATURE ||
      std::memcmp(bytes.data(), PNG_SIGNATURE, sizeof PNG_SIGNATURE) != 0)
    return false;
  size_t at = sizeof PNG_SIGNATURE;
  bool header = false, pixels = false;
  while (bytes.size() - at >= 12) {
    const uint32_t length = read_be32(&bytes[at]);
    if (length > bytes.size() - at - 12) return false;
    const unsigned char* type = &bytes[at + 4];
    const unsigned char* data = type + 4;
    // As the decoder does: a damaged critical chunk fails the file, a damaged ancillary one
    // (lower-case first letter) is only skipped.
    const bool critical = (type[0] & 0x20) == 0;
    if (critical && chunk_crc(type, 4 + static_cast<size_t>(length)) != read_be32(data + length))
      return false;
    at += 12 + static_cast<size_t>(length);
    if (!header) {
      if (std::memcmp(type, "IHDR", 4) != 0 || !valid_header(data, length, width, height))
        return false;
      header = true;
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      pixels = true;
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      break;
    }
  }
  // Like the decoder, a file that simply ends after its pixel data, without IEND, still loads.
  return header && pixels;
}
