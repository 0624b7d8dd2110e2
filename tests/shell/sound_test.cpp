/*
 * Checks the sound code through the text of the calls that a fake platform records. Effects go
 * through a request table that is filled first and then serviced once per frame, volumes come from
 * the config, and music is driven by a state number in the game record that moves on with the
 * frame counters. The expected strings are built from the loaded handles, so the assets must be
 * queued before a test body runs. Since the recorded calls pile up, a test clears them before each
 * step it compares as a whole list.
 */
#include "shared/sound.h"

#include "fakes/game_fixture.h"

namespace {

// Queues the assets first, so that their handles can be read, then drops the calls recorded up to
// that point; a test then sees just what it caused itself.
class SoundTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    queue_all_assets();
    fake.calls.clear();
  }
  // One iteration's worth of requests: cleared, asked for, serviced.
  void frame_requesting(std::initializer_list<int> ids) {
    // Emptied by hand, so that a second frame holds only the ids passed to it and nothing left
    // from the first.
    for (int& r : g.se_request) r = 0;
    for (int id : ids) request_se(id);
    service_sound_requests();
  }
  std::string play(int handle, int type) {
    return "PlaySound " + std::to_string(handle) + " " + std::to_string(type) + " 1";
  }
  std::string stop(int handle) { return "StopSound " + std::to_string(handle); }
};

}  // namespace

TEST_F(SoundTest, ManyRequestsInOneFrameStartTheEffectOnce) {
  // Ten requests for one id must still give a single start, because a request is a mark in a table
  // and not a queue entry.
  for (int i = 0; i < 10; ++i) request_se(SE_ENEMY_SHOT);
  request_se(SE_GRAZE);
  request_se(SE_PLAYER_SHOT);
  service_sound_requests();
  const std::vector<std::string> expected = {play(assets.se_handle[SE_ENEMY_SHOT], PLAY_BACK),
                                             play(assets.se_handle[SE_PLAYER_SHOT], PLAY_BACK),
                                             play(assets.se_handle[SE_GRAZE], PLAY_BACK)};
  EXPECT_EQ(fake.matching("PlaySound"), expected);  // ascending ids, whatever the request order
}

TEST_F(SoundTest, RepeatOnTheNextFrameRestartsExceptTheHitSound) {
  struct Case {
    int id;
    std::vector<std::string> second_frame;
  };
  const Case cases[] = {
      {SE_ENEMY_SHOT,
       {stop(assets.se_handle[SE_ENEMY_SHOT]), play(assets.se_handle[SE_ENEMY_SHOT], PLAY_BACK)}},
      {SE_BOMB, {stop(assets.se_handle[SE_BOMB]), play(assets.se_handle[SE_BOMB], PLAY_BACK)}},
      {SE_HIT, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Nothing counts as playing when a case begins, so its second frame depends only on its own
    // first one.
    fake.playing.clear();
    frame_requesting({c.id});
    // Only the second frame is compared: a stop followed by a start for most effects, no call at
    // all for the hit sound, which is left to play on.
    fake.calls.clear();
    frame_requesting({c.id});
    EXPECT_EQ(fake.calls, c.second_frame);
  }
}

TEST_F(SoundTest, OnlyTheValueOneCountsAsARequest) {
  // Written straight into the table, since the values 2 and -1 are the point here.
  g.se_request[SE_GRAZE] = 2;
  g.se_request[SE_EXTEND] = -1;
  service_sound_requests();
  EXPECT_EQ(fake.count("PlaySound"), 0);
}

TEST_F(SoundTest, VolumesAreFactorTimesTenthsOfTheSetting) {
  // Factor of each loaded effect; 5, 7, 13 and 15 have none.
  const int factor[SOUND_ID_COUNT] = {7, 18, 13, 2, 4, 0, 11, 0, 8, 7,
                                      7, 7,  2,  0, 4, 0, 1,  1, 5, 2};
  for (int se_volume : {200, 50, 0}) {
    SCOPED_TRACE(se_volume);
    config.se_volume = se_volume;
    // The music setting stays at 150 while the effect setting changes, which shows that the tracks
    // follow their own setting, unscaled.
    config.bgm_volume = 150;
    fake.calls.clear();
    apply_volumes();
    std::vector<std::string> expected;
    for (int id = 0; id < SOUND_ID_COUNT; ++id) {
      // An id without an effect expects no call, whereas a setting of 0 still expects one call
      // with volume 0 for each loaded effect.
      if (factor[id] == 0) continue;
      // The setting is divided first, in whole numbers: at 200 a factor of 7 gives 7 * 20 = 140,
      // at 50 it gives 7 * 5 = 35.
      expected.push_back("SetSoundVolume " + std::to_string(factor[id] * (se_volume / 10)) + " " +
                         std::to_string(assets.se_handle[id]));
    }
    for (int track : {assets.bgm_stage, assets.bgm_boss, assets.bgm_title})
      expected.push_back("SetSoundVolume 150 " + std::to_string(track));
    EXPECT_EQ(fake.calls, expected);
  }
  // At the default setting the loud effects ask for more than the platform's 255.
  config.se_volume = 200;
  fake.calls.clear();
  apply_volumes();
  // 18 * 20 = 360 is passed on as it is, not cut to 255.
  EXPECT_EQ(fake.count("SetSoundVolume 360 " + std::to_string(assets.se_handle[SE_ENEMY_DEATH])),
            1);
  EXPECT_EQ(fake.count("SetSoundVolume 260 " + std::to_string(assets.se_handle[SE_PLAYER_SHOT])),
            1);
}

TEST_F(SoundTest, SequencerCuesOnlyOnTheirExactFrames) {
  g.stage_frame = 1;
  music_step();
  EXPECT_EQ(fake.calls, std::vector<std::string>{"SetSoundLoopPoint " +
                                                 std::to_string(STAGE_MUSIC.loop_point_ms) + " " +
                                                 std::to_string(assets.bgm_stage)});
  EXPECT_EQ(g.bgm_state, 1);

  fake.calls.clear();
  // The loop counts with the record's own frame counter, because that is what the sequencer reads.
  for (g.stage_frame = 2; g.stage_frame < 60; ++g.stage_frame) music_step();
  EXPECT_TRUE(fake.calls.empty());
  g.stage_frame = 60;
  music_step();
  EXPECT_EQ(fake.calls, std::vector<std::string>{play(assets.bgm_stage, PLAY_LOOP)});

  fake.calls.clear();
  for (g.stage_frame = 61; g.stage_frame < 3550; ++g.stage_frame) music_step();
  EXPECT_TRUE(fake.calls.empty());
  // Keeps the boss track's own cue, due at a count of 60, away from this call.
  g.boss_cnt = 0;
  g.stage_frame = 3550;
  music_step();
  const std::vector<std::string> boss_cue = {
      stop(assets.se_handle[SE_WARNING]), stop(assets.bgm_stage),
      "SetSoundLoopPoint " + std::to_string(BOSS_MUSIC.loop_point_ms) + " " +
          std::to_string(assets.bgm_boss)};
  EXPECT_EQ(fake.calls, boss_cue);
  EXPECT_EQ(g.bgm_state, 3);

  fake.calls.clear();
  for (g.boss_cnt = 0; g.boss_cnt < 60; ++g.boss_cnt) music_step();
  EXPECT_TRUE(fake.calls.empty());
  // The loop has left the boss count at 60, so this call is the cue. The count then stays at 60
  // for the hundred calls below, and state 4 is what keeps the track from starting again.
  music_step();
  EXPECT_EQ(fake.calls, std::vector<std::string>{play(assets.bgm_boss, PLAY_LOOP)});
  fake.calls.clear();
  for (int i = 0; i < 100; ++i) music_step();
  EXPECT_TRUE(fake.calls.empty());
  EXPECT_EQ(g.bgm_state, 4);
}

// The cue compares for equality: going from 59 to 61 leaves the state at 1 and the track silent.
TEST_F(SoundTest, SkippedCueFrameIsNeverTaken) {
  g.bgm_state = 1;
  g.stage_frame = 59;
  music_step();
  g.stage_frame = 61;
  music_step();
  EXPECT_EQ(fake.count("PlaySound"), 0);
  EXPECT_EQ(g.bgm_state, 1);
}

// Starting at frame 60, one call sets the loop point, passes through state 1 and starts the track,
// ending in state 2.
TEST_F(SoundTest, FirstCallCanRunSeveralStates) {
  g.stage_frame = 60;
  music_step();
  EXPECT_EQ(fake.count("SetSoundLoopPoint " + std::to_string(STAGE_MUSIC.loop_point_ms)), 1);
  EXPECT_EQ(fake.count(play(assets.bgm_stage, PLAY_LOOP)), 1);
  EXPECT_EQ(g.bgm_state, 2);
}

// The stage track is expected only in states 2 and 3; every other state listed stops the boss
// track, even 0 and 1, where no track has been started yet. The warning sound is stopped first in
// each of them.
TEST_F(SoundTest, StopMusicStopsTheSirenAndTheTrackOfTheState) {
  const struct {
    int state;
    int* track;
  } cases[] = {{0, &assets.bgm_boss},
               {1, &assets.bgm_boss},
               {2, &assets.bgm_stage},
               {3, &assets.bgm_stage},
               {4, &assets.bgm_boss}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    g.bgm_state = c.state;
    fake.calls.clear();
    stop_music();
    const std::vector<std::string> expected = {stop(assets.se_handle[SE_WARNING]), stop(*c.track)};
    EXPECT_EQ(fake.calls, expected);
  }
}
