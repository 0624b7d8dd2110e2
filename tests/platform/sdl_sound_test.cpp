// Sound in headless mode (recorded on the virtual clock) and the music stream's gapless loop.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/music_stream.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/test_files.h"

namespace {

// Drives the platform's sound calls in headless mode, where time moves only through SleepMs and
// WaitMs, so every check of what still plays can be worked out in milliseconds. The fixture starts
// a headless platform and loads a half-second effect that its tests play, loop or set beside
// streamed music. The remaining tests leave the platform out: they open a MusicStream directly,
// pull its samples through read_all and compare them frame by frame across the loop.
constexpr int kRate = 22050;

class HeadlessSound : public ::testing::Test {
 protected:
  TempDir dir;
  // Members initialise in declaration order, so the platform has to stand before the reference p
  // that is bound to it. It is also destroyed before the directory holding its files.
  std::unique_ptr<Platform> platform = create_sdl_platform(SdlMode::Headless);
  Platform& p = *platform;
  int sound = INVALID_HANDLE;

  void SetUp() override {
    ASSERT_EQ(p.InitLibrary(), 0);
    const std::string path = dir.file("half_second.ogg");
    // 11025 frames at 22050 Hz make exactly 500 ms, the length the timing checks below rely on.
    ASSERT_TRUE(write_ogg(path, kRate, kRate / 2));
    sound = p.LoadSound(path.c_str(), 3);
    ASSERT_NE(sound, INVALID_HANDLE);
  }
};

TEST_F(HeadlessSound, ClockOnlyMovesWhenTheGameWaits) {
  const int start = p.GetTimeMs();
  EXPECT_EQ(p.GetTimeMs(), start);
  p.SleepMs(16);
  EXPECT_EQ(p.GetTimeMs(), start + 16);
  p.WaitMs(100);
  EXPECT_EQ(p.GetTimeMs(), start + 116);
  // A negative wait must leave the clock where it is, not turn it back.
  p.SleepMs(-5);
  EXPECT_EQ(p.GetTimeMs(), start + 116);
}

TEST_F(HeadlessSound, AnEffectPlaysForItsOwnLengthOnTheClock) {
  EXPECT_EQ(p.IsSoundPlaying(sound), 0);
  ASSERT_EQ(p.PlaySound(sound, PLAY_BACK, 1), 0);
  EXPECT_EQ(p.IsSoundPlaying(sound), 1);
  // 490 ms is just short of the 500 ms effect, and the next 20 ms take the clock to 510, just past
  // it.
  p.SleepMs(490);
  EXPECT_EQ(p.IsSoundPlaying(sound), 1);
  p.SleepMs(20);
  EXPECT_EQ(p.IsSoundPlaying(sound), 0);
  // Playing again starts over from the beginning.
  p.PlaySound(sound, PLAY_BACK, 1);
  p.SleepMs(300);
  p.PlaySound(sound, PLAY_BACK, 1);
  // 600 ms have passed since the second start but only 300 since the third, so the effect is still
  // playing only if the restart reset its position.
  p.SleepMs(300);
  EXPECT_EQ(p.IsSoundPlaying(sound), 1);
  // Each start counts, including the one that cut off a play still in progress.
  EXPECT_EQ(sdl_platform_play_count(&p, sound), 3);
}

TEST_F(HeadlessSound, LoopingPlaysUntilStopped) {
  ASSERT_EQ(p.SetSoundLoopPoint(100, sound), 0);
  ASSERT_EQ(p.PlaySound(sound, PLAY_LOOP, 1), 0);
  p.SleepMs(60000);
  EXPECT_EQ(p.IsSoundPlaying(sound), 1);
  EXPECT_EQ(p.StopSound(sound), 0);
  EXPECT_EQ(p.IsSoundPlaying(sound), 0);
  EXPECT_EQ(p.SetSoundVolume(999, sound), 0) << "volumes clamp instead of failing";
}

TEST_F(HeadlessSound, StreamedMusicIsRecordedLikeAnyOtherSound) {
  // The mode applies to loads made after it, so the effect loaded in SetUp stays an ordinary sound
  // while the two tracks below are streamed.
  p.SetSoundLoadMode(SOUND_LOAD_STREAM);
  const std::string path = dir.file("music.ogg");
  ASSERT_TRUE(write_ogg(path, kRate, kRate));
  const int music = p.LoadSound(path.c_str(), 3);
  ASSERT_NE(music, INVALID_HANDLE);
  const int other = p.LoadSound(path.c_str(), 3);
  p.PlaySound(music, PLAY_LOOP, 1);
  p.SleepMs(5000);
  EXPECT_EQ(p.IsSoundPlaying(music), 1);
  EXPECT_EQ(p.PendingLoadCount(), 0);
  // One track at a time; effects play on beside it.
  p.PlaySound(sound, PLAY_LOOP, 1);
  p.PlaySound(other, PLAY_LOOP, 1);
  EXPECT_EQ(p.IsSoundPlaying(music), 0);
  EXPECT_EQ(p.IsSoundPlaying(other), 1);
  EXPECT_EQ(p.IsSoundPlaying(sound), 1);
}

// Decodes `frames` frames in reads of `step` frames.
std::vector<int16_t> read_all(MusicStream& stream, int frames, int step, bool loop) {
  std::vector<int16_t> out(static_cast<size_t>(frames) * stream.channels());
  int done = 0;
  while (done < frames) {
    // The stream counts in frames while the buffer counts in samples, hence the factor of
    // channels. The last read is cut to what is left so it can't run past the buffer.
    const int got = stream.read(out.data() + static_cast<size_t>(done) * stream.channels(),
                                std::min(step, frames - done), loop);
    if (got == 0) break;
    done += got;
  }
  // Shrinking to what was really read lets callers see an early end from the size.
  out.resize(static_cast<size_t>(done) * stream.channels());
  return out;
}

TEST(MusicStream, LoopJoinsTheEndToTheLoopSampleWithoutAGap) {
  TempDir dir;
  const std::string path = dir.file("loop.ogg");
  const int total = kRate + 777;  // an end that falls inside a read, not on a block boundary
  ASSERT_TRUE(write_ogg(path, kRate, total));
  std::unique_ptr<MusicStream> stream = MusicStream::open(path.c_str());
  ASSERT_NE(stream, nullptr);
  ASSERT_EQ(stream->total_frames(), total);
  EXPECT_EQ(stream->length_ms(), total * 1000 / kRate);

  const std::vector<int16_t> once = read_all(*stream, total + 5000, 1000, false);
  ASSERT_EQ(static_cast<int>(once.size()), total) << "without a loop the track simply ends";

  stream->set_loop_ms(250);
  // 250 ms at 22050 Hz is 5512.5 frames, cut down to 5512.
  const int loop_frame = kRate / 4;
  EXPECT_EQ(stream->loop_frame(), loop_frame);
  // The first pass left the stream at its end, so it must go back before the looped read.
  stream->rewind();
  // With 22827 frames in the track, this is 22827 + 17315 + 1234 = 41376, so the joins fall at
  // output frames 22827 and 40142.
  const int wanted = total + (total - loop_frame) + 1234;  // past the end twice
  const std::vector<int16_t> looped = read_all(*stream, wanted, 1000, true);
  ASSERT_EQ(static_cast<int>(looped.size()), wanted);
  for (int i = 0; i < wanted; ++i) {
    // Folds an output frame back into the track: frame 22827 comes from 5512, and frame 40142
    // needs two steps to reach 5512 as well.
    int source = i;
    while (source >= total) source = source - total + loop_frame;
    ASSERT_EQ(looped[static_cast<size_t>(i)], once[static_cast<size_t>(source)]) << "frame " << i;
  }
}

TEST(MusicStream, LoopPointIsClampedAndMissingFilesFail) {
  TempDir dir;
  EXPECT_EQ(MusicStream::open(dir.file("none.ogg").c_str()), nullptr);
  const std::string path = dir.file("short.ogg");
  ASSERT_TRUE(write_ogg(path, kRate, 1000));
  std::unique_ptr<MusicStream> stream = MusicStream::open(path.c_str());
  ASSERT_NE(stream, nullptr);
  stream->set_loop_ms(-50);
  EXPECT_EQ(stream->loop_frame(), 0);
  // 100000 ms lies far beyond the 1000 frames of the track, so the loop point stops at the end.
  stream->set_loop_ms(100000);
  EXPECT_EQ(stream->loop_frame(), 1000);
  // A loop point at the very end still loops (from the start) instead of stalling.
  const std::vector<int16_t> looped = read_all(*stream, 3500, 512, true);
  EXPECT_EQ(looped.size(), 3500u);
}

}  // namespace
