// Each test starts from a fresh Game on a recording platform.
#pragma once

#include <gtest/gtest.h>

#include "fakes/recording_platform.h"
#include "record/game.h"
#include "shared/assets.h"
#include "shared/pacing.h"
#include "shared/random.h"
#include "shared/settings.h"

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
