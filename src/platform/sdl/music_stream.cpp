/*
 * Opening a stream fixes its rate, channel count and length, which later turn milliseconds into
 * frames and frames into bytes. Reading decodes into the caller's buffer from the current
 * position, seeking to the loop frame when the data runs out.
 */
#include "platform/sdl/music_stream.h"

#include <SDL_endian.h>

#include <algorithm>

std::unique_ptr<MusicStream> MusicStream::open(const char* path) {
  std::unique_ptr<MusicStream> stream(new MusicStream());
  if (ov_fopen(path, &stream->file_) != 0) return nullptr;
  // Set before the checks below, so that an early return still lets the destructor clear the file.
  stream->opened_ = true;
  const vorbis_info* info = ov_info(&stream->file_, -1);
  const ogg_int64_t total = ov_pcm_total(&stream->file_, -1);
  if (info == nullptr || info->channels <= 0 || info->rate <= 0 || total < 0) return nullptr;
  stream->rate_ = static_cast<int>(info->rate);
  stream->channels_ = info->channels;
  stream->total_frames_ = total;
  return stream;
}

MusicStream::~MusicStream() {
  if (opened_) ov_clear(&file_);
}

int MusicStream::length_ms() const {
  if (rate_ <= 0) return 0;
  return static_cast<int>(total_frames_ * 1000 / rate_);
}

void MusicStream::set_loop_ms(int ms) {
  // Widened before multiplying: 60000 ms at 44100 Hz passes 32 bits before the division gives
  // frame 2646000.
  const int64_t frame = static_cast<int64_t>(std::max(ms, 0)) * rate_ / 1000;
  loop_frame_ = std::min(frame, total_frames_);
}

void MusicStream::rewind() {
  ov_pcm_seek(&file_, 0);
}

int MusicStream::read(int16_t* out, int frames, bool loop) {
  constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
  // Two bytes per sample, one sample per channel.
  const int frame_bytes = channels_ * 2;
  int written = 0;
  bool rewound_without_data = false;
  while (written < frames) {
    int section = 0;
    char* dst = reinterpret_cast<char*>(out + static_cast<size_t>(written) * channels_);
    const long got =
        ov_read(&file_, dst, (frames - written) * frame_bytes, kBigEndian, 2, 1, &section);
    if (got > 0) {
      written += static_cast<int>(got / frame_bytes);
      rewound_without_data = false;
      continue;
    }
    if (got == OV_HOLE) continue;  // a damaged page: skip it
    // The end of the file (or an unreadable rest of it).
    if (!loop || total_frames_ == 0 || rewound_without_data) break;
    // A loop point at the very end would yield no data, so it restarts from 0.
    const int64_t target = loop_frame_ < total_frames_ ? loop_frame_ : 0;
    if (ov_pcm_seek(&file_, target) != 0) break;
    // If the next read also gives nothing, the loop stops instead of seeking forever.
    rewound_without_data = true;
  }
  return written;
}
