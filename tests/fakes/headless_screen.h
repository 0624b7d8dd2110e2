// The real platform, headless, with every generated picture loaded and the system font: the game
// draws onto it as it would in a window, and a test reads back the pixels. While one lives it is
// the game's platform and the working folder is the asset folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <memory>

#include "platform/sdl/sdl_platform.h"
#include "shared/assets.h"

class HeadlessScreen {
 public:
  HeadlessScreen() {
    EXPECT_NE(getcwd(old_dir_, sizeof old_dir_), nullptr);
    platform_ = create_sdl_platform(SdlMode::Headless);
    if (!platform_ || platform_->InitLibrary() != 0) {
      ADD_FAILURE() << "the headless platform could not start";
      return;
    }
    if (chdir(ZENTAROK_ASSET_DIR) != 0) {
      ADD_FAILURE() << "the generated assets are missing";
      return;
    }
    pf = platform_.get();
    pf->SetDrawTarget(SCREEN_BACK);
    queue_all_assets();
    while (pf->PendingLoadCount() > 0) pf->SleepMs(1);
  }
  ~HeadlessScreen() {
    pf = nullptr;
    platform_.reset();
    if (old_dir_[0] != 0) {
      EXPECT_EQ(chdir(old_dir_), 0);
    }
  }
  HeadlessScreen(const HeadlessScreen&) = delete;
  HeadlessScreen& operator=(const HeadlessScreen&) = delete;

  bool ready() const { return pf != nullptr && pf == platform_.get(); }
  // The presented picture's pixel, as 0xAARRGGBB.
  uint32_t pixel(int x, int y) const {
    uint32_t argb = 0;
    EXPECT_TRUE(sdl_platform_read_pixel(platform_.get(), x, y, &argb));
    return argb;
  }

 private:
  std::unique_ptr<Platform> platform_;
  char old_dir_[PATH_MAX] = {};
};
