// Practice through the runner: each start inside the game is the state the full game reaches
// there, a part ends with its result, and Retry starts it over at once.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "files/replay_file.h"
#include "frontend/side_screens.h"
#include "record/game.h"
#include "record/scenes.h"
#include "replay/replay_fixture.h"
#include "scenario/run_helper.h"

namespace {

std::string line(int iter, const char* keys) {
  return std::to_string(iter) + " " + keys + "\n";
}

// From the title: Practice, normal, the part, `rights` steps of power, start. `start` is the
// iteration of the confirm that starts it.
std::string practice_script(int part, int rights, int& start) {
  std::string s = line(10, "Down") + line(12, "Down") + line(14, "Down") + line(16, "Z");
  s += line(18, "Z");  // normal
  int t = 20;
  for (int k = 0; k < part; ++k, t += 2) s += line(t, "Down");
  s += line(t, "Z");
  t += 2;
  for (int k = 0; k < rights; ++k, t += 2) s += line(t, "Right");
  s += line(t, "Z");
  start = t;
  return s;
}

// A script written after the start: "+N" is N iterations after iteration `start`.
std::string after_start(const char* after, int start) {
  std::string out = after;
  for (size_t at = out.find('+'); at != std::string::npos; at = out.find('+', at)) {
    size_t end = at + 1;
    while (end < out.size() && isdigit(static_cast<unsigned char>(out[end]))) ++end;
    const int n = std::stoi(out.substr(at + 1, end - at - 1));
    out.replace(at, end - at, std::to_string(start + n));
  }
  return out;
}

const JsonValue* first_play_frame_with_boss_cnt(const std::vector<JsonValue>& frames, int phase,
                                                int cnt) {
  for (const JsonValue& f : frames) {
    const JsonValue& boss = f["boss"];
    if (f["func_state"].as_int() == SCENE_PLAY && boss["active"].as_int() == 1 &&
        boss["phase"].as_int() == phase && boss["state"].as_int() == 1 &&
        boss["cnt"].as_int() == cnt)
      return &f;
  }
  return nullptr;
}

}  // namespace

TEST(PracticeScenario, EachPhaseStartsAsTheFullGameReachesIt) {
  // The full game: the whole stage with the shot held, never hit.
  ScenarioRun full;
  const RunOutput whole =
      full.run("10 Z\n12 Z\n20-18000 Z\n", {"--frames", "18000", "--god", "--no-render"});
  ASSERT_EQ(whole.status, 0) << whole.err;
  constexpr int CNT = 20;  // well inside the pause before the attack
  for (int phase = 0; phase < 7; ++phase) {
    SCOPED_TRACE("phase " + std::to_string(phase + 1));
    const JsonValue* reference = first_play_frame_with_boss_cnt(whole.frames, phase, CNT);
    ASSERT_NE(reference, nullptr);
    ScenarioRun run;
    int start = 0;
    const RunOutput out = run.run(practice_script(PART_PHASE_FIRST + phase, 0, start),
                                  {"--frames", "120", "--practice-all-open", "--no-render"});
    ASSERT_EQ(out.status, 0) << out.err;
    const JsonValue* practised = first_play_frame_with_boss_cnt(out.frames, phase, CNT);
    ASSERT_NE(practised, nullptr);
    const JsonValue& a = (*reference)["boss"];
    const JsonValue& b = (*practised)["boss"];
    for (const char* field : {"hp", "hp_max", "state", "time", "wait", "moving", "defeats"})
      EXPECT_EQ(a[field].as_int(), b[field].as_int()) << field;
    for (const char* field : {"x", "y"}) EXPECT_EQ(a[field].number, b[field].number) << field;
    EXPECT_EQ((*reference)["stage_frame"].as_int(), (*practised)["stage_frame"].as_int());
    const JsonValue& ship_a = (*reference)["player"];
    const JsonValue& ship_b = (*practised)["player"];
    for (const char* field : {"x", "y"})
      EXPECT_EQ(ship_a[field].number, ship_b[field].number) << field;
    EXPECT_EQ(ship_b["state"].as_int(), 0);
    // Full stock, whatever the full game had by then.
    EXPECT_EQ(ship_b["lives"].as_int(), 2);
    EXPECT_EQ(ship_b["bombs"].as_int(), 2);
    EXPECT_EQ(ship_b["hp"].as_int(), 50);
    EXPECT_EQ((*practised)["practice"]["part"].as_int(), PART_PHASE_FIRST + phase);
  }
}

TEST(PracticeScenario, ACapturedPhaseShowsItsResultAndRetryStartsItOver) {
  ScenarioRun run;
  int start = 0;
  // Phase 1 at full power with the shot held, let go for one frame in every 50 so that a press
  // reaches the result screen: beaten without a bomb.
  std::string script = practice_script(PART_PHASE_FIRST, 30, start);
  for (int t = start + 2; t < 3000; t += 50)
    script += std::to_string(t) + "-" + std::to_string(t + 48) + " Z\n";
  const RunOutput out = run.run(script, {"--frames", "3000", "--practice-all-open", "--god",
                                         "--no-render", "--dump-every", "1"});
  ASSERT_EQ(out.status, 0) << out.err;
  const std::vector<JsonValue>& f = out.frames;
  ASSERT_EQ(f[start + 1]["func_state"].as_int(), SCENE_PLAY);
  EXPECT_EQ(f[start + 1]["player"]["power"].as_int(), 300);
  size_t result_at = 0;
  for (size_t i = start; i < f.size() && result_at == 0; ++i)
    if (f[i]["func_state"].as_int() == SCENE_PRACTICE_RESULT) result_at = i;
  ASSERT_NE(result_at, 0u) << "the part never ended";
  EXPECT_EQ(f[result_at]["practice"]["result"].as_int(), RESULT_CAPTURED);
  EXPECT_EQ(f[result_at - 1]["boss"]["phase"].as_int(), 1) << "ended when the next phase began";
  // The next press of Z on the result is Retry, which puts the part back at once.
  size_t again_at = 0;
  for (size_t i = result_at; i < f.size() && again_at == 0; ++i)
    if (f[i]["func_state"].as_int() == SCENE_PLAY) again_at = i;
  ASSERT_NE(again_at, 0u) << "no retry";
  EXPECT_LE(again_at, result_at + 51);
  const JsonValue& again = f[again_at];
  EXPECT_EQ(again["boss"]["phase"].as_int(), 0);
  EXPECT_EQ(again["boss"]["state"].as_int(), 1);
  EXPECT_EQ(again["boss"]["cnt"].as_int(), f[start + 1]["boss"]["cnt"].as_int());
  EXPECT_EQ(again["practice"]["result"].as_int(), RESULT_NONE);
}

TEST(PracticeScenario, TimeoutLostShipAndTheStageReachingTheBoss) {
  struct Case {
    const char* what;
    int part;
    bool god;
    int frames;
    int result;
  };
  const Case cases[] = {
      // No shot: the phase's time runs out.
      {"timed out", PART_PHASE_FIRST + 3, true, 6400, RESULT_TIMED_OUT},
      // No shot and no god mode: the last phase's curtain takes a ship.
      {"lost", PART_PHASE_FIRST + 6, false, 6400, RESULT_LOST},
      {"stage", PART_STAGE, true, 2600, RESULT_REACHED},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ScenarioRun run;
    int start = 0;
    const std::string script = practice_script(k.part, 0, start);
    std::vector<std::string> args = {"--frames",    std::to_string(k.frames), "--practice-all-open",
                                     "--no-render", "--dump-every",           "10"};
    if (k.god) args.push_back("--god");
    const RunOutput out = run.run(script, args);
    ASSERT_EQ(out.status, 0) << out.err;
    int result = -1;
    for (const JsonValue& f : out.frames)
      if (f["func_state"].as_int() == SCENE_PRACTICE_RESULT && result < 0)
        result = f["practice"]["result"].as_int();
    EXPECT_EQ(result, k.result);
  }
}

namespace {

// A practice recorded by the runner (`--record`), then read back.
struct RecordedPractice {
  ScenarioRun run;
  Replay replay;
};

// Plays `script` for `frames` (untouchable with `god`) and keeps its first play as a replay.
void record_practice(RecordedPractice& p, const std::string& script, int frames, bool god) {
  std::vector<std::string> args = {
      "--frames", std::to_string(frames),        "--practice-all-open", "--no-render",
      "--record", p.run.dir.file("practice.zrp")};
  if (god) args.push_back("--god");
  const RunOutput out = p.run.run(script, args);
  ASSERT_EQ(out.status, 0) << out.err;
  std::string error;
  ASSERT_TRUE(read_replay_file(p.run.dir.file("practice.zrp"), p.replay, error)) << error;
}

RunOutput play_back(const ScenarioRun& run, const Replay& replay) {
  run.dir.write("played.zrp", encode_replay(replay));
  return run.run("", {"--replay", run.dir.file("played.zrp")});
}

}  // namespace

TEST(PracticeScenario, PracticeReplaysVerifyWithTheRunnerHoweverTheyEnd) {
  struct Case {
    const char* what;
    int part;
    int rights;         // power steps
    const char* after;  // the script after the start
    int frames;
    bool god;
    ReplayEnd end;
    int result;
  };
  // The pause menu: Escape, then Retry (one down) or Back to title (two), confirm, Yes.
  const Case cases[] = {
      {"phase 1 shot down", PART_PHASE_FIRST, 30, "+2-2500 Z\n", 2500, true, ReplayEnd::PracticeEnd,
       RESULT_CAPTURED},
      {"a ship lost in phase 3", PART_PHASE_FIRST + 2, 30, "+2-2500 Z\n", 2500, false,
       ReplayEnd::PracticeEnd, RESULT_LOST},
      {"the stage to the boss", PART_STAGE, 0, "+2-2600 Z\n", 2600, true, ReplayEnd::PracticeEnd,
       RESULT_REACHED},
      {"retried from the pause", PART_PHASE_FIRST + 4, 5,
       "+2-200 Z\n+210 Escape\n+212 Down\n+214 Z\n+216 Up\n+218 Z\n", 400, false, ReplayEnd::Retry,
       RESULT_NONE},
      {"left from the pause", PART_FIRST_APPEARANCE, 0,
       "+2-200 Z\n+210 Escape\n+212 Down\n+214 Down\n+216 Z\n+218 Up\n+220 Z\n", 400, false,
       ReplayEnd::Title, RESULT_NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int start = 0;
    std::string script = practice_script(c.part, c.rights, start);
    script += after_start(c.after, start);
    RecordedPractice p;
    record_practice(p, script, c.frames, c.god);
    EXPECT_EQ(p.replay.practice.part, c.part);
    EXPECT_EQ(p.replay.practice.power, c.rights * 10);
    EXPECT_EQ(p.replay.end, c.end);
    EXPECT_EQ(p.replay.practice_result, c.result);
    const RunOutput out = p.run.run("", {"--replay", p.run.dir.file("practice.zrp")});
    EXPECT_EQ(out.status, 0) << out.err;
  }
}

TEST(PracticeScenario, ADoctoredPracticeReplayIsRefused) {
  int start = 0;
  RecordedPractice p;
  const std::string script = practice_script(PART_PHASE_FIRST + 2, 30, start);
  record_practice(p, script + std::to_string(start + 2) + "-2500 Z\n", 2500, true);
  ASSERT_EQ(p.replay.end, ReplayEnd::PracticeEnd);
  struct Case {
    const char* what;
    std::function<void(Replay&, Game&)> doctor;
    int status;
    const char* says;
  };
  const Case cases[] = {
      {"a phase outside the table", [](Replay&, Game& s) { s.boss_phase = 7; }, 2, "boss_phase"},
      {"another phase than the one practised", [](Replay&, Game& s) { s.boss_phase = 4; }, 2,
       "not inside the practised part"},
      {"the boss gone from a phase's practice", [](Replay&, Game& s) { s.boss_active = 0; }, 2,
       "not inside the practised part"},
      {"not marked as a practice",
       [](Replay& r, Game&) {
         r.practice = PracticeMark{};
         r.practice_result = RESULT_NONE;
         r.end = ReplayEnd::Title;
       },
       2, "not the first frame of a play"},
      {"another result", [](Replay& r, Game&) { r.practice_result = RESULT_TIMED_OUT; }, 3,
       "result"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Replay r = p.replay;
    c.doctor(r, *reinterpret_cast<Game*>(r.start_state.data()));
    r.start_hash = digest_bytes(r.start_state.data(), r.start_state.size());
    const RunOutput out = play_back(p.run, r);
    EXPECT_EQ(out.status, c.status) << out.err;
    EXPECT_NE(out.err.find(c.says), std::string::npos) << out.err;
  }
}

// A practice saved before replays kept their practice (format 3) is read as the practice of the
// part it starts in and still verifies.
TEST(PracticeScenario, AnOlderPracticeReplayStillVerifies) {
  struct Case {
    int part;
    int frames;
  };
  for (const Case& c : {Case{PART_PHASE_FIRST + 1, 2500}, Case{PART_STAGE, 2600}}) {
    SCOPED_TRACE(c.part);
    int start = 0;
    RecordedPractice p;
    const std::string script = practice_script(c.part, 30, start);
    record_practice(p, script + std::to_string(start + 2) + "-3000 Z\n", c.frames, true);
    ASSERT_EQ(p.replay.end, ReplayEnd::PracticeEnd);
    p.run.dir.write("old.zrp", as_version_3(encode_replay(p.replay)));
    Replay old;
    std::string error;
    ASSERT_TRUE(read_replay_file(p.run.dir.file("old.zrp"), old, error)) << error;
    EXPECT_EQ(old.format_version, 3u);
    EXPECT_EQ(old.practice.part, c.part);
    const RunOutput out = p.run.run("", {"--replay", p.run.dir.file("old.zrp")});
    EXPECT_EQ(out.status, 0) << out.err;
  }
}

// A press answers the screen it began on: a key still held after it has left a practice is not a
// press on the screen that comes next.
TEST(PracticeScenario, AKeyHeldOnLeavingAPracticeIsNoPressOnTheNextScreen) {
  struct Case {
    const char* what;
    int part;
    int rights;
    const char* after;  // "+N" is N iterations after the start
    int frames;
    int look_at;  // "+N" of the iteration whose scene is checked
    int scene;
  };
  const Case cases[] = {
      // Pause, Back to title, Yes held for four frames: the title, not Select Difficulty.
      {"Yes held into the title", PART_FIRST_APPEARANCE, 0,
       "+2-200 Z\n+210 Escape\n+212 Down\n+214 Down\n+216 Z\n+218 Up\n+220-+223 Z\n", 300, 240,
       SCENE_TITLE},
      // The part over, Back (X) held for four frames: the part choice, from which one more X
      // goes to the difficulty choice, still in practice.
      {"Back held into the practice menu", PART_PHASE_FIRST, 30,
       "+2-2500 Z\n+2600-+2603 X\n+2610 X\n", 2620, 2615, SCENE_PRACTICE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int start = 0;
    std::string script = practice_script(c.part, c.rights, start);
    ScenarioRun run;
    const RunOutput out = run.run(script + after_start(c.after, start),
                                  {"--frames", std::to_string(start + c.frames),
                                   "--practice-all-open", "--god", "--no-render"});
    ASSERT_EQ(out.status, 0) << out.err;
    ASSERT_GT(out.frames.size(), static_cast<size_t>(start + c.look_at));
    for (int i = start; i <= start + c.look_at; ++i)
      ASSERT_NE(out.frames[i]["func_state"].as_int(), SCENE_DIFFICULTY) << "iteration " << i;
    EXPECT_EQ(out.frames[start + c.look_at]["func_state"].as_int(), c.scene);
  }
}
