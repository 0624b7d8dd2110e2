/*
 * Encodes stereo audio as an Ogg Vorbis file and measures the peak of such a file after decoding.
 * Encoding passes samples in blocks to the Vorbis analyser, whose packets are gathered into Ogg
 * pages and written as they fill. Both directions use floats, so a decoded peak can be compared
 * directly with the source samples.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>

namespace assetgen {

namespace {

constexpr int OGG_SERIAL = 0x5A454E54;
constexpr float VORBIS_QUALITY = 0.5f;
constexpr size_t BLOCK = 4096;

bool write_page(FILE* f, const ogg_page& page) {
  return std::fwrite(page.header, 1, page.header_len, f) == size_t(page.header_len) &&
         std::fwrite(page.body, 1, page.body_len, f) == size_t(page.body_len);
}

}  // namespace

bool write_ogg(const std::string& path, const Stereo& audio) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 2, SAMPLE_RATE, VORBIS_QUALITY) != 0) {
    vorbis_info_clear(&vi);
    std::fclose(f);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "TITLE", "Zentarok");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, OGG_SERIAL);

  bool ok = true;
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  // Flushing forces the headers out even if a page is not full, so the audio starts on a fresh
  // page, as the Vorbis format requires.
  ogg_page page;
  while (ogg_stream_flush(&os, &page) != 0) ok = ok && write_page(f, page);

  size_t pos = 0;
  bool eos = false;
  while (!eos) {
    // A length of 10000 goes in as 4096, 4096 and 1808; the next round finds 0, which tells the
    // encoder that the stream has ended. Empty audio gets there at once.
    size_t n = std::min(BLOCK, audio.size() - pos);
    if (n == 0) {
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buf = vorbis_analysis_buffer(&vd, int(n));
      for (size_t i = 0; i < n; ++i) {
        buf[0][i] = audio.left[pos + i];
        buf[1][i] = audio.right[pos + i];
      }
      vorbis_analysis_wrote(&vd, int(n));
      pos += n;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (!eos && ogg_stream_pageout(&os, &page) != 0) {
          ok = ok && write_page(f, page);
          if (ogg_page_eos(&page)) eos = true;
        }
      }
    }
  }
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  // fclose writes out buffered data and can itself fail, so it is called first, whatever ok says.
  return std::fclose(f) == 0 && ok;
}

}  // namespace assetgen

#include <vorbis/vorbisfile.h>

#include <cmath>

namespace assetgen {

// Returns -1 if the file cannot be opened as Vorbis; silence gives 0.
float decoded_peak(const std::string& path) {
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) return -1;
  float peak = 0;
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    long n = ov_read_float(&vf, &pcm, 4096, &section);
    // Zero marks the end and a negative value an error; either one ends the reading.
    if (n <= 0) break;
    for (int c = 0; c < ov_info(&vf, -1)->channels; ++c)
      for (long i = 0; i < n; ++i) peak = std::max(peak, std::fabs(pcm[c][i]));
  }
  ov_clear(&vf);
  return peak;
}

}  // namespace assetgen
