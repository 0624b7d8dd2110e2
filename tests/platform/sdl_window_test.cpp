// The window build on SDL's screenless video driver (and the dummy audio driver when the test
// environment names it): background loading and streamed music with a real mixer thread.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdlib>

#include "platform/sdl/music_stream.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/test_files.h"

namespace {

constexpr int kWaitLimitMs = 10000;

class WindowMode : public ::testing::Test {
 protected:
  TempDir dir;
  std::unique_ptr<Platform> platform;

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    platform = create_sdl_platform(SdlMode::Window);
    ASSERT_EQ(platform->InitLibrary(), 0);
    platform->SetDrawTarget(SCREEN_BACK);
  }
  void TearDown() override {
    platform.reset();
    unsetenv("SDL_VIDEODRIVER");
  }

  // Waits on the real clock until `done` holds or the limit passes.
  template <typename Condition>
  bool wait_for(Condition done) {
    const int start = platform->GetTimeMs();
    while (!done()) {
      if (platform->GetTimeMs() - start > kWaitLimitMs) return false;
      platform->SleepMs(5);
    }
    return true;
  }
};

TEST_F(WindowMode, AsynchronousLoadsArePendingUntilTheirTexturesExist) {
  Platform& p = *platform;
  const std::string big = dir.file("big.png");
  ASSERT_TRUE(
      write_png(big, 256, 256, [](int x, int) { return x < 128 ? 0xFFFF0000u : 0xFF0000FFu; }));
  const std::string sheet = dir.file("sheet.png");
  ASSERT_TRUE(write_png(sheet, 8, 4, [](int x, int) { return x < 4 ? 0xFF00FF00u : 0xFFFFFFFFu; }));

  p.SetAsyncLoading(1);
  std::vector<int> wholes;
  for (int i = 0; i < 8; ++i) wholes.push_back(p.LoadImage(big.c_str()));
  int cells[2];
  ASSERT_EQ(p.LoadImageCells(sheet.c_str(), 2, 2, 1, 4, 4, cells), 0);
  EXPECT_EQ(p.LoadImage(dir.file("missing.png").c_str()), INVALID_HANDLE);
  p.SetAsyncLoading(0);
  for (int h : wholes) ASSERT_NE(h, INVALID_HANDLE);
  const int pending = p.PendingLoadCount();
  EXPECT_GE(pending, 0);
  EXPECT_LE(pending, 9);
  ASSERT_TRUE(wait_for([&] { return p.PendingLoadCount() == 0; }));

  // A whole picture learns its size when decoded; cells keep their grid.
  p.ClearScreen();
  EXPECT_EQ(p.DrawImage(0, 0, wholes.back(), 0), 0);
  EXPECT_EQ(p.DrawImage(300, 0, cells[1], 0), 0);
  uint32_t argb = 0;
  ASSERT_TRUE(sdl_platform_read_pixel(&p, 10, 10, &argb));
  EXPECT_EQ(argb, 0xFFFF0000u);
  ASSERT_TRUE(sdl_platform_read_pixel(&p, 250, 250, &argb));
  EXPECT_EQ(argb, 0xFF0000FFu) << "drawn at its full 256 x 256";
  ASSERT_TRUE(sdl_platform_read_pixel(&p, 301, 1, &argb));
  EXPECT_EQ(argb, 0xFFFFFFFFu) << "the second cell";
  EXPECT_EQ(p.PresentFrame(), 0);
  EXPECT_EQ(p.PumpMessages(), 0);
}

TEST_F(WindowMode, DeletingImagesWhileTheyLoadDropsThem) {
  Platform& p = *platform;
  const std::string big = dir.file("big.png");
  ASSERT_TRUE(write_solid_png(big, 512, 512, 0xFFFFFFFF));
  p.SetAsyncLoading(1);
  const int handle = p.LoadImage(big.c_str());
  p.SetAsyncLoading(0);
  EXPECT_EQ(p.DeleteAllImages(), 0);
  EXPECT_EQ(p.PendingLoadCount(), 0);
  p.SleepMs(50);
  EXPECT_EQ(p.PendingLoadCount(), 0);
  EXPECT_EQ(p.DrawImage(0, 0, handle, 0), -1);
}

TEST_F(WindowMode, StreamedMusicPlaysOneTrackAtATimeAndEnds) {
  Platform& p = *platform;
  const std::string short_track = dir.file("short.ogg");
  ASSERT_TRUE(write_ogg(short_track, 22050, 2205));  // 0.1 s
  p.SetSoundLoadMode(SOUND_LOAD_STREAM);
  const int first = p.LoadSound(short_track.c_str(), 3);
  const int second = p.LoadSound(short_track.c_str(), 3);
  ASSERT_NE(first, INVALID_HANDLE);
  ASSERT_NE(second, INVALID_HANDLE);

  p.SetSoundLoopPoint(50, first);
  ASSERT_EQ(p.PlaySound(first, PLAY_LOOP, 1), 0);
  EXPECT_EQ(p.IsSoundPlaying(first), 1);
  p.SleepMs(300);  // three times the track: it loops
  EXPECT_EQ(p.IsSoundPlaying(first), 1);

  ASSERT_EQ(p.PlaySound(second, PLAY_BACK, 1), 0);
  EXPECT_EQ(p.IsSoundPlaying(first), 0) << "starting a track ends the other";
  EXPECT_EQ(p.IsSoundPlaying(second), 1);
  // Without a loop the track ends by itself once the mixer has played it (when a mixer runs).
  EXPECT_TRUE(wait_for([&] { return p.IsSoundPlaying(second) == 0; }));
  EXPECT_EQ(p.StopSound(first), 0);
  EXPECT_EQ(p.DeleteAllSounds(), 0);
  EXPECT_EQ(p.IsSoundPlaying(second), 0) << "a deleted sound is not playing";
}

TEST_F(WindowMode, EffectsPlayFromMemoryAndStop) {
  Platform& p = *platform;
  const std::string path = dir.file("effect.ogg");
  ASSERT_TRUE(write_ogg(path, 22050, 22050));
  const int effect = p.LoadSound(path.c_str(), 3);
  ASSERT_NE(effect, INVALID_HANDLE);
  EXPECT_EQ(p.SetSoundVolume(300, effect), 0);
  ASSERT_EQ(p.PlaySound(effect, PLAY_BACK, 1), 0);
  EXPECT_EQ(p.IsSoundPlaying(effect), 1);
  EXPECT_EQ(p.StopSound(effect), 0);
  EXPECT_EQ(p.IsSoundPlaying(effect), 0);
}

}  // namespace

namespace {

long file_size(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : 0;
}

// Music heard through SDL's disk audio driver, which writes the mixed output to a file: the
// looping track must go on at its loop sample with not one sample lost or repeated at each join.
TEST(WindowMusic, LoopJoinsAreSampleExactInTheMixedOutput) {
  TempDir dir;
  const std::string track = dir.file("loop.ogg");
  const std::string heard = dir.file("heard.raw");
  constexpr int kRate = 44100;         // the mixer's own rate, so no resampling blurs the join
  constexpr int kTrackFrames = 13230;  // 0.3 s
  constexpr int kLoopMs = 100;
  constexpr int kLoopFrame = kRate * kLoopMs / 1000;
  ASSERT_TRUE(write_ogg(track, kRate, kTrackFrames));

  // What the track should sound like: once through, then from the loop sample, over and over.
  std::vector<int16_t> once;
  {
    std::unique_ptr<MusicStream> stream = MusicStream::open(track.c_str());
    ASSERT_NE(stream, nullptr);
    once.resize(kTrackFrames);
    ASSERT_EQ(stream->read(once.data(), kTrackFrames, false), kTrackFrames);
  }
  auto expected = [&](int frame) {
    while (frame >= kTrackFrames) frame = frame - kTrackFrames + kLoopFrame;
    return once[static_cast<size_t>(frame)];
  };

  const char* old_audio = getenv("SDL_AUDIODRIVER");
  const std::string saved_audio = old_audio != nullptr ? old_audio : "";
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
  {
    std::unique_ptr<Platform> p = create_sdl_platform(SdlMode::Window);
    ASSERT_EQ(p->InitLibrary(), 0);
    p->SetSoundLoadMode(SOUND_LOAD_STREAM);
    const int music = p->LoadSound(track.c_str(), 3);
    ASSERT_NE(music, INVALID_HANDLE);
    p->SetSoundLoopPoint(kLoopMs, music);
    const long before = file_size(heard);
    p->PlaySound(music, PLAY_LOOP, 1);
    // The driver writes at the pace of real playback, slower on a busy machine: wait until it has
    // written past the third join, with room to spare.
    const long wanted = before + (kTrackFrames + 4 * (kTrackFrames - kLoopFrame)) * 4L;
    for (int waited = 0; file_size(heard) < wanted && waited < kWaitLimitMs; waited += 50)
      p->SleepMs(50);
    p->StopSound(music);
    p->EndLibrary();
  }
  unsetenv("SDL_VIDEODRIVER");
  if (saved_audio.empty())
    unsetenv("SDL_AUDIODRIVER");
  else
    setenv("SDL_AUDIODRIVER", saved_audio.c_str(), 1);

  FILE* file = std::fopen(heard.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  std::vector<int16_t> left;
  int16_t frame[2];
  while (std::fread(frame, sizeof frame, 1, file) == 1) left.push_back(frame[0]);
  std::fclose(file);

  // The mixer's format conversion may round a sample by one; a lost or repeated sample would
  // put the rising tone out of step by hundreds.
  auto same = [](int heard_sample, int wanted) { return std::abs(heard_sample - wanted) <= 2; };

  // Find where the music starts in the output, by its first 256 samples.
  constexpr int kProbe = 256;
  long start = -1;
  for (size_t at = 0; at + kProbe < left.size() && start < 0; ++at) {
    bool match = true;
    for (int i = 0; i < kProbe && match; ++i) match = same(left[at + i], expected(i));
    if (match) start = static_cast<long>(at);
  }
  ASSERT_GE(start, 0) << "the track was not heard";
  const int checked = kTrackFrames + 3 * (kTrackFrames - kLoopFrame);  // through three joins
  ASSERT_GE(static_cast<long>(left.size()) - start, checked) << "too little output was written";
  for (int i = 0; i < checked; ++i)
    ASSERT_PRED2(same, left[static_cast<size_t>(start + i)], expected(i)) << "output frame " << i;
}

}  // namespace
