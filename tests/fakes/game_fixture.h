// Each test starts from a fresh Game on a recording platform.
#pragma once

#include <gtest/gtest.h>

#include "fakes/recording_platform.h"
#include "shell/assets.h"
#include "shell/game.h"
#include "shell/pacing.h"
#include "shell/random.h"
#include "shell/settings.h"

class GameTest : public ::testing::Test {
 protected:
  RecordingPlatform fake;
  void SetUp() override {
    g = Game{};
    pacing = Pacing{};
    config = config_defaults();
    assets_invalidate();
    seed_random(1);
    pf = &fake;
  }
  void TearDown() override { pf = nullptr; }
};
