// An Ogg Vorbis file decoded while it plays. After the last sample a looping read goes on at the
// loop sample in the same call, so the repeat joins the end without a gap.
#pragma once

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <memory>

class MusicStream {
 public:
  // nullptr when the file is missing or not Ogg Vorbis.
  static std::unique_ptr<MusicStream> open(const char* path);
  ~MusicStream();
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;

  int rate() const { return rate_; }
  int channels() const { return channels_; }
  int64_t total_frames() const { return total_frames_; }
  int length_ms() const;

  // Where a looping read resumes, in ms from the start; clamped to the track.
  void set_loop_ms(int ms);
  int64_t loop_frame() const { return loop_frame_; }
  void rewind();

  // Fills `out` with up to `frames` frames of interleaved signed 16-bit samples (native byte
  // order). Returns the frames written: fewer than asked only at the end of a read without loop.
  int read(int16_t* out, int frames, bool loop);

 private:
  MusicStream() = default;
  OggVorbis_File file_{};
  bool opened_ = false;  // ov_fopen leaves nothing to clear when it fails
  int rate_ = 0;
  int channels_ = 0;
  int64_t total_frames_ = 0;
  int64_t loop_frame_ = 0;
};
