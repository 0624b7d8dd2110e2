// Every sound the game loads decodes as 44.1 kHz stereo Ogg Vorbis; effects start and end
// silently and stay below full scale; music runs past its loop point and its end joins the
// loop point without a jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "assets/asset_readers.h"
#include "shared/sound.h"

namespace {

constexpr long RATE = 44100;

float peak_of(const Pcm& p) {
  float peak = 0;
  for (size_t i = 0; i < p.left.size(); ++i)
    peak = std::max(peak, std::max(std::fabs(p.left[i]), std::fabs(p.right[i])));
  return peak;
}

class EffectFiles : public ::testing::TestWithParam<SoundEffect> {};

TEST_P(EffectFiles, DecodesQuietAtTheEdgesAndBelowFullScale) {
  Pcm p = read_ogg(asset_path(GetParam().path));
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.channels, 2);
  EXPECT_EQ(p.rate, RATE);
  ASSERT_GT(p.left.size(), size_t(RATE / 50));
  // Normalised to -1 dBFS (0.891); the codec may overshoot a little.
  float peak = peak_of(p);
  EXPECT_LT(peak, 0.95f);
  EXPECT_GT(peak, 0.6f);
  // Faded edges: no click where the sound starts or stops.
  for (const std::vector<float>* ch : {&p.left, &p.right}) {
    EXPECT_LT(std::fabs(ch->front()), 0.02f);
    EXPECT_LT(std::fabs(ch->back()), 0.02f);
  }
}

INSTANTIATE_TEST_SUITE_P(Generated, EffectFiles, ::testing::ValuesIn(kSoundEffects),
                         [](const ::testing::TestParamInfo<SoundEffect>& info) {
                           return case_name_of(info.param.path);
                         });

struct MusicCase {
  const char* path;
  int loop_ms;
  double min_seconds;
};

const MusicCase kMusic[] = {
    {TITLE_MUSIC.path, TITLE_MUSIC.loop_point_ms, 80},
    {STAGE_MUSIC.path, STAGE_MUSIC.loop_point_ms, 60},
    {BOSS_MUSIC.path, BOSS_MUSIC.loop_point_ms, 60},
};

void PrintTo(const MusicCase& m, std::ostream* os) {
  *os << m.path;
}

class MusicFiles : public ::testing::TestWithParam<MusicCase> {};

TEST_P(MusicFiles, LoopsSeamlesslyFromItsEndToItsLoopPoint) {
  const MusicCase& m = GetParam();
  Pcm p = read_ogg(asset_path(m.path));
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.channels, 2);
  EXPECT_EQ(p.rate, RATE);
  size_t loop = size_t(m.loop_ms) * RATE / 1000;
  ASSERT_GT(p.left.size(), loop + RATE);
  EXPECT_GE(double(p.left.size()) / RATE, m.min_seconds);
  EXPECT_LT(peak_of(p), 1.0f);

  // Played as a loop, the last sample is followed by the one at the loop point. That step
  // must look like any other step of the music around it, not like a cut.
  for (const std::vector<float>* ch : {&p.left, &p.right}) {
    const std::vector<float>& s = *ch;
    const size_t end = s.size() - 1;
    constexpr size_t WINDOW = 2048;
    float largest_step = 0;
    double step_power = 0;
    auto look_at = [&](size_t from) {
      for (size_t i = from; i < from + WINDOW; ++i) {
        float step = std::fabs(s[i + 1] - s[i]);
        largest_step = std::max(largest_step, step);
        step_power += double(step) * step;
      }
    };
    look_at(end - WINDOW);
    look_at(loop);
    float typical_step = float(std::sqrt(step_power / (2 * WINDOW)));
    // A cut between unrelated stretches jumps by about the music's own amplitude, far more
    // than the sample-to-sample steps of a continuous waveform.
    float join = std::fabs(s[loop] - s[end]);
    EXPECT_LE(join, largest_step) << m.path;
    EXPECT_LE(join, std::max(4 * typical_step, 0.01f)) << m.path;
  }
}

INSTANTIATE_TEST_SUITE_P(Generated, MusicFiles, ::testing::ValuesIn(kMusic),
                         [](const ::testing::TestParamInfo<MusicCase>& info) {
                           return case_name_of(info.param.path);
                         });

}  // namespace
