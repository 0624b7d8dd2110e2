// The window build on SDL's screenless video driver (and the dummy audio driver when the test
// environment names it): background loading and streamed music with a real mixer thread.
#include <gtest/gtest.h>
#include <stdlib.h>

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
  ASSERT_TRUE(write_png(big, 256, 256, [](int x, int) { return x < 128 ? 0xFFFF0000u : 0xFF0000FFu; }));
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
  EXPECT_EQ(p.IsSoundPlaying(second), -1);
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
