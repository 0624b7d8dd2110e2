#include "platform/sdl/png_check.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr unsigned char PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint32_t PNG_MAX_DIMENSION = 0x7FFFFFFF;
constexpr size_t IHDR_LENGTH = 13;
constexpr size_t CHUNK_FRAME_SIZE = 12;  // a chunk's length, type and CRC around its data

uint32_t read_be32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
         static_cast<uint32_t>(p[2]) << 8 | static_cast<uint32_t>(p[3]);
}

// Reads the file a piece at a time through one fixed buffer: the whole game's pictures are
// checked at start-up, and a copy of each in memory cost more than the check itself.
class ChunkReader {
 public:
  explicit ChunkReader(const char* path) : file_(std::fopen(path, "rb")) {}
  ~ChunkReader() {
    if (file_ != nullptr) std::fclose(file_);
  }
  ChunkReader(const ChunkReader&) = delete;
  ChunkReader& operator=(const ChunkReader&) = delete;

  bool is_open() const { return file_ != nullptr; }
  bool failed() const { return file_ == nullptr || std::ferror(file_) != 0; }
  // Up to `size` bytes into `out`; how many there were.
  size_t read(unsigned char* out, size_t size) { return std::fread(out, 1, size, file_); }
  // Runs `length` bytes of the file through the CRC (zlib's: the polynomial PNG uses), keeping
  // the first `keep_size` of them in `keep`; how many bytes the file still had, at most `length`.
  uint32_t stream(uint32_t length, uLong& crc, unsigned char* keep, size_t keep_size) {
    uint32_t done = 0;
    while (done < length) {
      const size_t want = std::min<size_t>(length - done, sizeof buffer_);
      const size_t got = read(buffer_, want);
      if (done < keep_size)
        std::memcpy(keep + done, buffer_, std::min<size_t>(got, keep_size - done));
      crc = crc32(crc, buffer_, static_cast<uInt>(got));
      done += static_cast<uint32_t>(got);
      if (got < want) break;
    }
    return done;
  }

 private:
  FILE* file_;
  unsigned char buffer_[65536];
};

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
  if (length != IHDR_LENGTH) return false;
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
  ChunkReader file(path);
  unsigned char signature[sizeof PNG_SIGNATURE];
  if (!file.is_open() || file.read(signature, sizeof signature) != sizeof signature ||
      std::memcmp(signature, PNG_SIGNATURE, sizeof PNG_SIGNATURE) != 0)
    return false;
  bool header = false, pixels = false;
  for (;;) {
    // Length and type, then the data and its CRC.
    unsigned char head[8] = {};
    const size_t head_got = file.read(head, sizeof head);
    const uint32_t length = read_be32(head);
    const unsigned char* type = head + 4;
    uLong crc = crc32(crc32(0L, Z_NULL, 0), type, 4);
    unsigned char ihdr[IHDR_LENGTH] = {};
    const uint32_t data_got =
        head_got == sizeof head ? file.stream(length, crc, ihdr, sizeof ihdr) : 0;
    unsigned char stored_crc[4];
    const size_t crc_got = data_got == length ? file.read(stored_crc, sizeof stored_crc) : 0;
    // Too few bytes left for any chunk: the file simply ends here.
    if (head_got + data_got + crc_got < CHUNK_FRAME_SIZE) break;
    if (head_got < sizeof head || data_got < length || crc_got < sizeof stored_crc) return false;
    // As the decoder does: a damaged critical chunk fails the file, a damaged ancillary one
    // (lower-case first letter) is only skipped.
    const bool critical = (type[0] & 0x20) == 0;
    if (critical && static_cast<uint32_t>(crc) != read_be32(stored_crc)) return false;
    if (!header) {
      if (std::memcmp(type, "IHDR", 4) != 0 || !valid_header(ihdr, length, width, height))
        return false;
      header = true;
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      pixels = true;
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      break;
    }
  }
  // Like the decoder, a file that simply ends after its pixel data, without IEND, still loads.
  return !file.failed() && header && pixels;
}
