// Small PNG and Ogg files made by the tests themselves, in a fresh temporary folder.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <stdlib.h>
#include <unistd.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

// Held as a local variable, it removes its folder with everything in it on leaving scope, so a
// path from file() must not be used after that.
class TempDir {
 public:
  TempDir() {
    // mkdtemp writes the letters it picks over the X's, so the pattern has to be a writable array
    // and not a pointer to a literal.
    char pattern[] = "/tmp/zentarok-platform-XXXXXX";
    const char* made = mkdtemp(pattern);
    path_ = made != nullptr ? made : "/tmp";
  }
  ~TempDir() {
    const std::string command = "rm -rf '" + path_ + "'";
    if (std::system(command.c_str()) != 0)
      std::fprintf(stderr, "could not remove %s\n", path_.c_str());
  }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// A w x h PNG whose pixel (x, y) is colour(x, y) as 0xAARRGGBB.
inline bool write_png(const std::string& path, int w, int h,
                      const std::function<uint32_t(int, int)>& colour) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return false;
  for (int y = 0; y < h; ++y) {
    // The pitch is a row's length in bytes and may be more than w * 4, so the start of the row is
    // worked out in bytes before the cast to whole pixels.
    auto* row =
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < w; ++x) row[x] = colour(x, y);
  }
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

inline bool write_solid_png(const std::string& path, int w, int h, uint32_t argb) {
  return write_png(path, w, h, [argb](int, int) { return argb; });
}

// An Ogg Vorbis file of `frames` frames of a mono tone that rises in pitch, so every stretch of
// it differs from every other.
inline bool write_ogg(const std::string& path, int rate, int frames) {
  FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return false;
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 1, rate, 0.4f) != 0) {
    std::fclose(out);
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);
  ogg_packet header, header_comment, header_code;
  vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &header_comment);
  ogg_stream_packetin(&stream, &header_code);
  ogg_page page;
  // Flushing ends the page even when it is not full, so the audio starts on a fresh page after the
  // headers, as Ogg Vorbis requires.
  while (ogg_stream_flush(&stream, &page) != 0) {
    std::fwrite(page.header, 1, page.header_len, out);
    std::fwrite(page.body, 1, page.body_len, out);
  }
  constexpr int kBlock = 1024;
  // One more round follows the last samples, with n = 0, which tells the encoder that the stream
  // has ended. For 1500 frames, done goes 0, 1024, 1500, 1501; for 0 frames the ending round is
  // the only one.
  for (int done = 0; done <= frames;) {
    const int n = std::min(kBlock, frames - done);
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, n);
      for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(done + i) / rate;
        // The pitch is the rate at which (200 + 400t)t grows, 200 + 800t: 200 Hz at the start and
        // 1000 Hz after one second.
        buffer[0][i] = static_cast<float>(0.5 * std::sin(2 * M_PI * (200 + 400 * t) * t));
      }
    }
    vorbis_analysis_wrote(&dsp, n);
    done += n > 0 ? n : 1;
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          std::fwrite(page.header, 1, page.header_len, out);
          std::fwrite(page.body, 1, page.body_len, out);
        }
      }
    }
  }
  while (ogg_stream_flush(&stream, &page) != 0) {
    std::fwrite(page.header, 1, page.header_len, out);
    std::fwrite(page.body, 1, page.body_len, out);
  }
  // Cleared in the reverse order of their setup, since the block works on dsp and dsp on info.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  // Bytes still buffered are written by the close, so a full disk may show only here.
  return std::fclose(out) == 0;
}
