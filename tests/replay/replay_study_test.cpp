// Studying a watched replay: a seek lands on the very record a straight run reaches, the replay
// still verifies to its end after seeks back and forth, the marks sit on the iterations where
// a ship was lost, a bomb went off and a boss phase began, and the study's keys act.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <memory>

#include "files/replay_file.h"
#include "frontend/side_screens.h"
#include "platform/null_platform.h"
#include "platform/sdl/sdl_platform.h"
#include "record/game.h"
#include "record/player_state.h"
#include "record/scenes.h"
#include "render/readability.h"
#include "scenario/run_helper.h"
#include "session/main_loop.h"
#include "session/practice_run.h"
#include "session/replay_recorder.h"
#include "session/replay_snapshots.h"
#include "session/replay_watch.h"
#include "session/resets.h"
#include "shared/assets.h"
#include "shared/play_options.h"
#include "shared/settings.h"

namespace {

// The whole stage with the shot held, in god mode, with three bombs; and a play without god
// mode that loses every ship.
const char kWholeStage[] = "10 Z\n12 Z\n20-18000 Z\n3000 X\n9000 X\n14000 X\n";
const char kLosing[] = "10 Z\n12 Z\n20-2000 Z\n400 X\n";

Replay record(const char* script, bool god) {
  ScenarioRun run;
  std::vector<std::string> args = {"--frames", "18100",    "--no-render",           "--dump-every",
                                   "100000",   "--record", run.dir.file("play.zrp")};
  if (god) args.push_back("--god");
  const RunOutput out = run.run(script, args);
  EXPECT_EQ(out.status, 0) << out.err;
  Replay replay;
  std::string error;
  EXPECT_TRUE(read_replay_file(run.dir.file("play.zrp"), replay, error)) << error;
  return replay;
}

class ReplayStudyTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    whole_stage = new Replay(record(kWholeStage, true));
    losing = new Replay(record(kLosing, false));
    // The game started up to its title on the headless platform, as the runner starts it: the
    // record holds the handles of the pictures loaded on the way.
    ASSERT_EQ(chdir(ZENTAROK_ASSET_DIR), 0);
    platform = create_sdl_platform(SdlMode::Headless).release();
    pf = platform;
    start_fresh_program(1);
    ASSERT_EQ(game_startup(), 0);
    for (int i = 0; i < 100 && g.func_state != SCENE_TITLE; ++i) ASSERT_TRUE(main_loop_body());
    ASSERT_EQ(g.func_state, SCENE_TITLE);
    title = new Game(g);
  }
  static void TearDownTestSuite() {
    pf = platform;  // not a test's own platform, gone with its test
    game_shutdown();
    pf = nullptr;
    delete platform;
    delete title;
    delete whole_stage;
    delete losing;
  }
  static Platform* platform;
  static Game* title;
  static Replay* whole_stage;
  static Replay* losing;

  // The watch draws on a platform that shows nothing and reads the keys the test holds.
  class Quiet : public NullPlatform {
   public:
    bool DrawsAnything() const override { return false; }
  };
  Quiet quiet;
  void SetUp() override {
    pf = &quiet;
    g = *title;
    g.func_state = SCENE_REPLAYS;
  }
  void TearDown() override {
    replay_watch_end();
    replay_watch_forget();
    practice_run_forget();
    practice_play = PracticeMark{};
    god_mode = false;
  }

  static uint32_t done() { return replay_watch_view().done; }
  // Shown frames until `iteration` iterations are played.
  static void play_to(uint32_t iteration) {
    while (done() < iteration && !replay_watch_view().ended) ASSERT_TRUE(replay_watch_frame());
  }
  // One shown frame with `key` pressed (down for that frame only).
  void press(int key) {
    quiet.keys[key] = 1;
    ASSERT_TRUE(replay_watch_frame());
    quiet.keys[key] = 0;
  }
};
Replay* ReplayStudyTest::whole_stage = nullptr;
Platform* ReplayStudyTest::platform = nullptr;
Game* ReplayStudyTest::title = nullptr;
Replay* ReplayStudyTest::losing = nullptr;

bool same_record(const Game& a, const Game& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

TEST_F(ReplayStudyTest, SeeksLandOnTheStraightRunsRecordAndTheReplayStillVerifies) {
  ASSERT_GT(whole_stage->iterations, 18000u);
  const uint32_t last = whole_stage->iterations - 1;
  // Snapshot boundaries and either side of them, the first iteration, deep in the boss, the last
  // one a seek reaches.
  const uint32_t targets[] = {1, 299, 300, 301, 4567, 9001, 16000, last};
  constexpr int COUNT = sizeof targets / sizeof targets[0];
  std::unique_ptr<Game[]> straight(new Game[COUNT]);
  ASSERT_TRUE(replay_watch_begin(*whole_stage, "whole.zrp", true));
  for (int k = 0; k < COUNT; ++k) {
    play_to(targets[k]);
    ASSERT_EQ(done(), targets[k]);
    straight[k] = g;
  }
  // Back and forth, from the start again, and ahead of what was watched.
  replay_watch_end();
  replay_watch_forget();
  ASSERT_TRUE(replay_watch_begin(*whole_stage, "whole.zrp", true));
  for (int k : {6, 0, 4, 2, 7, 1, 5, 3, 6}) {
    replay_watch_seek(targets[k]);
    ASSERT_EQ(done(), targets[k]) << "seek to " << targets[k];
    EXPECT_TRUE(same_record(g, straight[k])) << "seek to " << targets[k];
  }
  replay_watch_seek(200);
  play_to(whole_stage->iterations);
  EXPECT_TRUE(replay_watch_view().ended);
  EXPECT_FALSE(replay_watch_view().differs);
  EXPECT_EQ(done(), whole_stage->iterations);
}

TEST_F(ReplayStudyTest, ASeekIntoADoctoredStretchStopsWhereItDiffers) {
  Replay doctored = *whole_stage;
  doctored.checkpoints[20] ^= 1;  // iteration 6300
  ASSERT_TRUE(replay_watch_begin(doctored, "doctored.zrp", true));
  replay_watch_seek(9000);
  EXPECT_TRUE(replay_watch_view().differs);
  EXPECT_EQ(done(), 21u * REPLAY_CHECKPOINT_INTERVAL);
  // Back before it, the watch follows the file again.
  replay_watch_seek(600);
  EXPECT_FALSE(replay_watch_view().ended);
  EXPECT_EQ(done(), 600u);
}

TEST_F(ReplayStudyTest, MarksSitOnTheIterationsWhereTheyHappened) {
  struct Case {
    const Replay* replay;
    StudyMarkKind kind;
    int at_least;
  };
  const Case cases[] = {{losing, StudyMarkKind::ShipLost, 3},
                        {losing, StudyMarkKind::Bomb, 1},
                        {whole_stage, StudyMarkKind::Bomb, 2},
                        {whole_stage, StudyMarkKind::PhaseBegun, 4}};
  for (const Case& c : cases) {
    ASSERT_TRUE(replay_watch_begin(*c.replay, "study.zrp", true));
    press(0x0F);  // Tab: the first study key finds every mark
    const StudyFacts facts = replay_watch_study();
    std::vector<uint32_t> at;
    for (int k = 0; k < facts.mark_count; ++k)
      if (facts.marks[k].kind == c.kind) at.push_back(facts.marks[k].at);
    EXPECT_GE(static_cast<int>(at.size()), c.at_least) << static_cast<int>(c.kind);
    for (uint32_t iteration : at) {
      replay_watch_seek(iteration - 1);
      const Game before = g;
      replay_watch_seek(iteration);
      switch (c.kind) {
        case StudyMarkKind::ShipLost:
          EXPECT_NE(before.player.state, SHIP_RESPAWN_GLIDE) << iteration;
          EXPECT_EQ(g.player.state, SHIP_RESPAWN_GLIDE) << iteration;
          break;
        case StudyMarkKind::Bomb:
          EXPECT_EQ(before.bomb_active, 0) << iteration;
          EXPECT_NE(g.bomb_active, 0) << iteration;
          break;
        case StudyMarkKind::PhaseBegun:
          EXPECT_EQ(g.boss_active, 1) << iteration;
          EXPECT_TRUE(before.boss_active == 0 || before.boss_phase != g.boss_phase) << iteration;
          break;
      }
    }
    replay_watch_end();
    replay_watch_forget();
  }
}

TEST_F(ReplayStudyTest, TheStudyKeysAct) {
  constexpr int TAB = 0x0F, P = 0x19, COMMA = 0x33, FULL_STOP = 0x34, PAGE_UP = 0xC9,
                PAGE_DOWN = 0xD1;
  ASSERT_TRUE(replay_watch_begin(*whole_stage, "whole.zrp", true));
  play_to(1000);
  EXPECT_FALSE(study_shows_hit_marks) << "watching alone shows the play as it was";
  press(TAB);
  EXPECT_TRUE(study_shows_hit_marks);
  EXPECT_EQ(replay_watch_study().marks_through, whole_stage->iterations)
      << "the first study key finds the marks ahead";
  EXPECT_EQ(done(), 1000u);
  const StudyFacts facts = replay_watch_study();
  ASSERT_GT(facts.mark_count, 1);
  struct Step {
    int key;
    uint32_t then;  // iterations played after the press and one more plain frame
  };
  const Step steps[] = {
      {KEY_RIGHT, 1300 + 1},           // five seconds on, then one frame
      {KEY_LEFT, 1001 + 1},            // five seconds back
      {P, 1002},                       // held: frames pass, the play does not
      {FULL_STOP, 1003},               // one frame on, still held
      {COMMA, 1002},                   // one frame back
      {PAGE_DOWN, facts.marks[0].at},  // the first mark after it
      {PAGE_UP, facts.marks[0].at},    // no mark before the first
      {PAGE_DOWN, facts.marks[1].at},
      {PAGE_UP, facts.marks[0].at},
      {P, facts.marks[0].at + 1},  // playing again
  };
  for (const Step& s : steps) {
    press(s.key);
    ASSERT_TRUE(replay_watch_frame());
    EXPECT_EQ(done(), s.then) << "key " << s.key;
  }
  // Half speed: a new frame every second display frame.
  press(KEY_DOWN);
  const uint32_t slow_from = done();
  for (int k = 0; k < 8; ++k) ASSERT_TRUE(replay_watch_frame());
  EXPECT_EQ(done(), slow_from + 4);
  press(KEY_DOWN);  // a quarter
  const uint32_t slower_from = done();
  for (int k = 0; k < 8; ++k) ASSERT_TRUE(replay_watch_frame());
  EXPECT_EQ(done(), slower_from + 2);
  press(TAB);
  EXPECT_FALSE(study_shows_hit_marks);
  const uint32_t normal_from = done();
  for (int k = 0; k < 8; ++k) ASSERT_TRUE(replay_watch_frame());
  EXPECT_EQ(done(), normal_from + 8);
}

// Play from here: Return takes over where the watch stands, inside the part that moment is in; the
// practice starts from that very record, is recorded as a practice taken over, and its replay
// verifies with the runner. Where the moment is inside no part, the watch goes on.
TEST_F(ReplayStudyTest, PlayFromHereStartsAPracticeFromTheRecordShown) {
  constexpr int RETURN = 0x1C;
  const struct {
    const char* name;
    bool whole_stage;
    StudyMarkKind mark;  // seek to the first mark of this kind (none: to the start)
    bool at_mark;
    int after;  // ... and play this many iterations on
    int part;   // NOT_PRACTICE: refused there
  } cases[] = {
      {"the stage", true, StudyMarkKind::Bomb, false, 600, PART_STAGE},
      {"a boss phase", true, StudyMarkKind::PhaseBegun, true, 60, -2},  // the phase begun there
      {"a ship being lost", false, StudyMarkKind::ShipLost, true, 0, NOT_PRACTICE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g = *title;
    g.func_state = SCENE_REPLAYS;
    const Game before = g;
    ASSERT_TRUE(replay_watch_begin(c.whole_stage ? *whole_stage : *losing, "watched.zrp", true));
    replay_watch_seek(c.whole_stage ? whole_stage->iterations : losing->iterations);
    uint32_t at = 0;
    const StudyFacts facts = replay_watch_study();
    for (int k = facts.mark_count - 1; k >= 0; --k)
      if (facts.marks[k].kind == c.mark) at = facts.marks[k].at;
    if (!c.at_mark) at = 0;
    ASSERT_TRUE(at > 0 || !c.at_mark);
    replay_watch_seek(at + static_cast<uint32_t>(c.after));
    const int part = c.part == -2 ? PART_PHASE_FIRST + g.boss_phase : c.part;
    const Game shown = g;
    press(RETURN);
    if (part == NOT_PRACTICE) {
      EXPECT_TRUE(replay_watch_active()) << "the watch goes on";
      EXPECT_EQ(practice_play.part, NOT_PRACTICE);
      replay_watch_end();
      continue;
    }
    ASSERT_FALSE(replay_watch_active());
    EXPECT_TRUE(same_record(g, shown)) << "the practice starts from the very record shown";
    EXPECT_EQ(practice_play.part, part);
    EXPECT_EQ(practice_play.power, g.player.power);
    EXPECT_TRUE(practice_play.taken_over);
    EXPECT_FALSE(god_mode) << "the player plays, whatever the replay had";
    EXPECT_FALSE(study_shows_hit_marks);

    // Played on by the loop, recorded as the game records it, cut off after a few seconds.
    Replay taken;
    ReplayRecorder recorder([&taken](Replay&& r) { taken = std::move(r); }, true);
    quiet.keys[KEY_Z] = 1;
    for (int i = 0; i < 400 && g.func_state == SCENE_PLAY; ++i) {
      recorder.before_iteration();
      ASSERT_TRUE(main_loop_body());
      recorder.after_iteration();
    }
    quiet.keys[KEY_Z] = 0;
    recorder.loop_ended(ReplayEnd::WindowClosed);
    ASSERT_EQ(recorder.plays_recorded(), 1);
    EXPECT_TRUE(std::memcmp(taken.start_state.data(), &shown, sizeof shown) == 0)
        << "its start is the moment taken over";
    EXPECT_TRUE(taken.practice.taken_over);
    EXPECT_EQ(taken.practice.part, part);
    ScenarioRun run;
    const std::vector<unsigned char> bytes = encode_replay(taken);
    run.dir.write_text("taken.zrp", std::string(bytes.begin(), bytes.end()));
    const RunOutput out = run.run("", {"--replay", run.dir.file("taken.zrp")});
    EXPECT_EQ(out.status, 0) << out.err;

    // Leaving the practice from its pause menu puts back the screen the watch was opened from.
    practice_pause_choice = PracticePauseChoice::Leave;
    practice_between_iterations();
    practice_between_iterations();
    EXPECT_FALSE(side.practice_active);
    Game expected = before;
    expected.func_state = SCENE_TITLE;
    expected.global_frame = g.global_frame;
    std::memcpy(expected.key_hold, g.key_hold, sizeof g.key_hold);
    std::memcpy(expected.pad_hold, g.pad_hold, sizeof g.pad_hold);
    EXPECT_TRUE(same_record(g, expected));
    practice_run_forget();
    practice_play = PracticeMark{};
  }
}

// A watch that offers no practice to go on to (the results' Watch this play, the runner) lets Return
// pass: the watch goes on, and no practice is marked.
TEST_F(ReplayStudyTest, WithoutTakingOverReturnLeavesTheWatchAsItIs) {
  constexpr int RETURN = 0x1C;
  g = *title;
  g.func_state = SCENE_REPLAYS;
  ASSERT_TRUE(replay_watch_begin(*whole_stage, "whole.zrp", false));
  replay_watch_seek(600);
  ASSERT_EQ(practice_part_here(), PART_STAGE) << "a moment Return could take over";
  press(RETURN);
  EXPECT_TRUE(replay_watch_active());
  EXPECT_EQ(practice_play.part, NOT_PRACTICE);
  EXPECT_FALSE(side.practice_active);
  replay_watch_end();
}

TEST(ReplaySnapshotsTest, PackedRecordsUnpackToTheSameBytes) {
  std::unique_ptr<unsigned char[]> record(new unsigned char[4096]());
  std::unique_ptr<unsigned char[]> back(new unsigned char[4096]);
  // Runs of every length around the short gap, at both ends.
  const int set[] = {0, 1, 2, 9, 10, 12, 13, 30, 50, 4000, 4095};
  for (int at : set) record[at] = static_cast<unsigned char>(at | 1);
  for (size_t room : {size_t{8192}, size_t{16}}) {
    unsigned char packed[8192];
    const size_t size = pack_record(record.get(), 4096, packed, room);
    if (room < 64) {
      EXPECT_EQ(size, 0u) << "too little room packs nothing";
      continue;
    }
    ASSERT_GT(size, 0u);
    EXPECT_LT(size, 200u);
    std::memset(back.get(), 0x5A, 4096);
    unpack_record(packed, size, back.get(), 4096);
    EXPECT_EQ(std::memcmp(record.get(), back.get(), 4096), 0);
  }
}
