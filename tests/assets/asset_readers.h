// Reading the generated PNG and Ogg files back for the asset tests.
#pragma once

#include <png.h>
#include <vorbis/vorbisfile.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#ifndef ZENTAROK_ASSET_DIR
#error "the asset tests need ZENTAROK_ASSET_DIR"
#endif

// A test-case name from an asset path ("img/num/2.png" -> "img_num_2_png").
inline std::string case_name_of(std::string path) {
  for (char& ch : path)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return path;
}

inline std::string asset_path(const std::string& relative) {
  return std::string(ZENTAROK_ASSET_DIR) + "/" + relative;
}

// The pixel accessors do no bounds check, so x must lie in 0..w-1 and y in 0..h-1 of a picture
// whose ok is true. With w = 10, alpha(3, 2) reads byte (2 * 10 + 3) * 4 + 3 = 95.
struct Png {
  bool ok = false;
  int w = 0, h = 0;
  bool has_alpha = false;
  std::vector<uint8_t> rgba;  // always expanded to 4 channels
  uint8_t alpha(int x, int y) const { return rgba[(size_t(y) * w + x) * 4 + 3]; }
  const uint8_t* px(int x, int y) const { return &rgba[(size_t(y) * w + x) * 4]; }
};

inline Png read_png(const std::string& path) {
  Png out;
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, path.c_str())) return out;
  // Taken before the format is overwritten below, since RGBA carries the alpha flag whatever the
  // file held. The buffer size also depends on the format, so it is computed after the switch.
  out.has_alpha = (img.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  img.format = PNG_FORMAT_RGBA;
  out.w = int(img.width);
  out.h = int(img.height);
  out.rgba.resize(PNG_IMAGE_SIZE(img));
  out.ok = png_image_finish_read(&img, nullptr, out.rgba.data(), 0, nullptr) != 0;
  return out;
}

struct Pcm {
  bool ok = false;
  int channels = 0;
  long rate = 0;
  std::vector<float> left, right;
};

// On a decoding error the samples read so far stay in the result but ok remains false; callers
// must test ok first. Once the file is open, each way out goes through ov_clear.
inline Pcm read_ogg(const std::string& path) {
  Pcm out;
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) return out;
  vorbis_info* vi = ov_info(&vf, -1);
  out.channels = vi->channels;
  out.rate = vi->rate;
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n < 0) {
      ov_clear(&vf);
      return out;
    }
    if (n == 0) break;
    for (long i = 0; i < n; ++i) {
      out.left.push_back(pcm[0][i]);
      // A mono file fills both sides from channel 0, which keeps left and right equally long.
      out.right.push_back(pcm[out.channels > 1 ? 1 : 0][i]);
    }
  }
  ov_clear(&vf);
  out.ok = true;
  return out;
}
