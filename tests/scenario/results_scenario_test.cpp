// The results after every play, through the runner with --results: the log agrees with the game
// record, each choice there leaves the record exactly as the same choice on the play's own screen
// does (the same input without the results gives the same whole record), and Watch this play
// comes back to them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frontend/results_screen.h"
#include "record/player_state.h"
#include "record/scenes.h"
#include "scenario/run_helper.h"

namespace {

using Frames = std::vector<JsonValue>;

const std::string kStartNormal = "10 Z\n12 Z\n";

std::string line(int iter, const std::string& keys) {
  return std::to_string(iter) + " " + keys + "\n";
}

int first_iter(const Frames& frames, int from, const std::function<bool(const JsonValue&)>& test) {
  for (size_t i = static_cast<size_t>(from); i < frames.size(); ++i)
    if (test(frames[i])) return static_cast<int>(i);
  return -1;
}

bool showing(const JsonValue& f) {
  return f["results"]["showing"].as_int() == 1;
}

// The iteration the game-over menu opens in, left alone from the start of a normal play.
int game_over_iteration(const ScenarioRun& run) {
  const RunOutput out = run.run(kStartNormal, {"--frames", "2000", "--no-render"});
  EXPECT_EQ(out.status, 0) << out.err;
  return first_iter(out.frames, 0, [](const JsonValue& f) { return f["game_over"].as_int() == 1; });
}

// A whole stage in god mode with the shot held up to just before the clear; `clear` is the
// iteration the stage-clear screen opens in.
std::string god_stage(const ScenarioRun& run, int& clear) {
  const RunOutput out = run.run(kStartNormal + "20-18000 Z\n", {"--frames", "18000", "--no-render",
                                                                "--god", "--dump-every", "10"});
  EXPECT_EQ(out.status, 0) << out.err;
  const int sparse = first_iter(out.frames, 0, [](const JsonValue& f) {
    return f["func_state"].as_int() == SCENE_STAGE_CLEAR;
  });
  clear = sparse < 0 ? -1 : out.frames[sparse]["iter"].as_int();
  return kStartNormal + "20-" + std::to_string(clear - 20) + " Z\n";
}

std::string hash_of(const ScenarioRun& run, const std::string& script, int frames, bool results,
                    bool god) {
  std::vector<std::string> args = {"--frames", std::to_string(frames), "--no-render",
                                   "--hash",   "--dump-every",         std::to_string(frames)};
  if (results) args.push_back("--results");
  if (god) args.push_back("--god");
  const RunOutput out = run.run(script, args);
  EXPECT_EQ(out.status, 0) << out.err;
  EXPECT_FALSE(out.hash.empty());
  return out.hash;
}

}  // namespace

TEST(ResultsScenario, TheLogAgreesWithTheRecordOfAPlayThatBombsAndReachesTheBoss) {
  // Shooting all the time and bombing every few seconds, the ship gets to the boss and loses its
  // last ship there.
  constexpr int LIMIT = 4000;
  std::string script = kStartNormal + "14-" + std::to_string(LIMIT) + " Z\n";
  for (int t = 200; t < LIMIT; t += 150) script += line(t, "Z X");
  ScenarioRun run;
  const RunOutput out =
      run.run(script, {"--frames", std::to_string(LIMIT), "--no-render", "--results"});
  ASSERT_EQ(out.status, 0) << out.err;
  const Frames& f = out.frames;
  const int over =
      first_iter(f, 0, [](const JsonValue& d) { return d["game_over"].as_int() == 1; });
  ASSERT_NE(over, -1) << "the play never ended";

  // The same figures counted from the record, frame by frame: a play frame ran in iteration i
  // when the iteration before it left the scene in play.
  int frames = 0, bombs = 0;
  std::vector<std::pair<int, int>> hits;
  for (int i = 1; i <= over; ++i) {
    if (f[i - 1]["func_state"].as_int() != SCENE_PLAY) continue;
    frames += 1;
    const JsonValue& now = f[i];
    const int phase = now["boss"]["active"].as_int() != 0 ? now["boss"]["phase"].as_int() : -1;
    if (now["player"]["state"].as_int() == SHIP_RESPAWN_GLIDE &&
        f[i - 1]["player"]["state"].as_int() != SHIP_RESPAWN_GLIDE)
      hits.emplace_back(now["stage_frame"].as_int(), phase);
    if (now["bomb"]["active"].as_int() == 1 && now["bomb"]["cnt"].as_int() == 1) bombs += 1;
  }
  ASSERT_EQ(hits.size(), 3u) << "every ship lost";
  ASSERT_GE(hits.back().second, 0) << "the last at the boss";
  ASSERT_GT(bombs, 0);

  const JsonValue& log = f[over]["results"];
  EXPECT_EQ(log["frames"].as_int(), frames);
  EXPECT_EQ(log["ships_lost"].as_int(), 3);
  EXPECT_EQ(log["bombs_used"].as_int(), bombs);
  EXPECT_EQ(log["graze"].as_int(), f[over]["player"]["graze"].as_int());
  EXPECT_EQ(log["reached"][0].as_int(), f[over]["stage_frame"].as_int());
  EXPECT_EQ(log["reached"][1].as_int(), f[over]["boss"]["phase"].as_int());
  ASSERT_EQ(log["hits"].size(), hits.size());
  for (size_t k = 0; k < hits.size(); ++k) {
    EXPECT_EQ(log["hits"][k][0].as_int(), hits[k].first) << "hit " << k;
    EXPECT_EQ(log["hits"][k][1].as_int(), hits[k].second) << "hit " << k;
  }
  EXPECT_EQ(log["captured"].as_int(), 0) << "no phase beaten";
  EXPECT_FALSE(showing(f[over])) << "the game-over menu comes first";
}

TEST(ResultsScenario, EachChoiceLeavesTheRecordAsThePlaysOwnChoiceDoes) {
  ScenarioRun run;
  const int o = game_over_iteration(run);
  ASSERT_GT(o, 100);
  // The game-over menu's cursor starts on Title; each path moves it last in the same frame, so
  // the cursor bar's slide is the same on both. The pause menu's likewise.
  const std::string over_retry = line(o + 3, "Up") + line(o + 5, "Z");
  const std::string over_title = line(o + 2, "Up") + line(o + 3, "Down") + line(o + 5, "Z");
  const std::string pause = line(100, "Escape") + line(102, "Down");
  const std::string pause_title =
      pause + line(106, "Down") + line(108, "Z") + line(110, "Up") + line(112, "Z");
  const std::string pause_retry = pause + line(104, "Down") + line(106, "Up") + line(108, "Z") +
                                  line(110, "Up") + line(112, "Z");
  int clear = 0;
  const std::string stage = god_stage(run, clear);
  ASSERT_GT(clear, 0);
  // Practice of the stage, from the title; its part ends with the first ship lost, and its page
  // offers Retry, then Back.
  const std::string practice = line(10, "Down") + line(12, "Down") + line(14, "Down") +
                               line(16, "Z") + line(18, "Z") + line(20, "Z") + line(22, "Z");
  struct Case {
    const char* name;
    std::string own;  // the choice made on the play's own screen, no results
    int frames;
    std::string results;  // ... the play's own screen, then the results
    int open;             // the iteration the results open in
    int shift;            // the iterations they take
    std::string after;    // the keys after the choice, "+N" from the choice's next iteration
    bool god;             // the ship takes no damage
  };
  const Case cases[] = {
      {"game over: Title, then Retry on the results", kStartNormal + over_retry, o + 200,
       kStartNormal + over_title + line(o + 8, "Down") + line(o + 10, "Z"), o + 5, 6, "+60 Z",
       false},
      {"game over: Retry, then Title on the results", kStartNormal + over_title, o + 200,
       kStartNormal + over_retry + line(o + 8, "Down") + line(o + 10, "Down") + line(o + 12, "Z"),
       o + 5, 8, "+60 Z", false},
      {"game over: Title, then X goes on", kStartNormal + over_title, o + 200,
       kStartNormal + over_title + line(o + 8, "X"), o + 5, 4, "+60 Z", false},
      {"pause: Retry, then Title on the results", kStartNormal + pause_title, 400,
       kStartNormal + pause_retry + line(115, "Down") + line(117, "Down") + line(119, "Z"), 112, 8,
       "+90 Z", false},
      {"pause: Title, then Escape goes on", kStartNormal + pause_title, 400,
       kStartNormal + pause_title + line(115, "Escape"), 112, 4, "+90 Z", false},
      {"practice page: Retry, then Back on the results",
       practice + line(300, "Down") + line(302, "Z"), 500,
       practice + line(302, "Z") + line(305, "Down") + line(307, "Down") + line(309, "Z"), 302, 8,
       "+38 Z\n+40 Z", false},
      {"practice pause: Retry, then Title on the results", practice + pause_title, 400,
       practice + pause_retry + line(115, "Down") + line(117, "Down") + line(119, "Z"), 112, 8,
       "+90 Z", false},
      {"stage clear, then X goes on", stage + line(clear + 80, "Z"), clear + 200,
       stage + line(clear + 80, "Z") + line(clear + 83, "X"), clear + 80, 4, "+60 Z", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // "+N" counts from the iteration after the choice: that one on its own, shifted by the
    // results' iterations with them.
    const auto after = [&c](int shift) {
      std::string out;
      size_t at = 0;
      while ((at = c.after.find('+', at)) != std::string::npos) {
        const size_t end = c.after.find(' ', at);
        const int n = std::stoi(c.after.substr(at + 1, end - at - 1));
        const size_t stop = c.after.find('\n', end);
        out += line(c.open + 1 + shift + n, c.after.substr(end + 1, stop - end - 1));
        at = end;
      }
      return out;
    };
    const RunOutput shown =
        run.run(c.results + after(c.shift),
                {"--frames", std::to_string(c.open + 3), "--no-render", "--results"});
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_FALSE(showing(shown.frames[c.open - 1]));
    EXPECT_TRUE(showing(shown.frames[c.open])) << "the results open after the play's own screen";
    EXPECT_EQ(shown.frames[c.open]["global_frame"].as_int(),
              shown.frames[c.open + 2]["global_frame"].as_int())
        << "no iteration runs while they show";
    EXPECT_EQ(hash_of(run, c.results + after(c.shift), c.frames + c.shift, true, c.god),
              hash_of(run, c.own + after(0), c.frames, false, c.god));
  }
}

TEST(ResultsScenario, RetryAfterAStageClearBeginsTheSamePlayAgain) {
  ScenarioRun run;
  int clear = 0;
  const std::string stage = god_stage(run, clear);
  ASSERT_GT(clear, 0);
  const std::string script =
      stage + line(clear + 80, "Z") + line(clear + 83, "Down") + line(clear + 85, "Z");
  const RunOutput out = run.run(
      script, {"--frames", std::to_string(clear + 90), "--no-render", "--god", "--results"});
  ASSERT_EQ(out.status, 0) << out.err;
  const Frames& f = out.frames;
  EXPECT_EQ(f[clear + 80]["func_state"].as_int(), SCENE_TITLE) << "the stage clear's own way";
  EXPECT_TRUE(showing(f[clear + 85]));
  EXPECT_FALSE(showing(f[clear + 86]));
  EXPECT_EQ(f[clear + 86]["func_state"].as_int(), SCENE_PLAY);
  EXPECT_EQ(f[clear + 87]["stage_frame"].as_int(), 2) << "a play from its first frame";
  EXPECT_EQ(f[clear + 87]["difficulty"].as_int(), f[clear]["difficulty"].as_int());
  EXPECT_EQ(f[clear + 87]["player"]["lives"].as_int(), 2);
}

TEST(ResultsScenario, WatchThisPlayShowsTheReplayAndComesBackToTheResults) {
  ScenarioRun run;
  const int o = game_over_iteration(run);
  ASSERT_GT(o, 100);
  const std::string own = kStartNormal + line(o + 2, "Up") + line(o + 3, "Down") + line(o + 5, "Z");
  constexpr int LEAVE = 3000;  // well after the watched play and its last screen
  const RunOutput out =
      run.run(own + line(o + 8, "Z") + line(LEAVE, "X"),
              {"--frames", std::to_string(LEAVE + 2), "--no-render", "--results"});
  ASSERT_EQ(out.status, 0) << out.err;
  const Frames& f = out.frames;
  ASSERT_TRUE(f[o + 8].has("watch")) << "the play is watched";
  EXPECT_EQ(f[o + 8]["stage_frame"].as_int(), 1) << "from its first frame";
  const int back = first_iter(f, o + 8, [](const JsonValue& d) { return !d.has("watch"); });
  ASSERT_NE(back, -1);
  ASSERT_LT(back, LEAVE);
  EXPECT_TRUE(showing(f[back + 1]));
  EXPECT_EQ(f[back + 1]["results"]["cursor"].as_int(), RESULTS_WATCH);
  EXPECT_EQ(f[back + 1]["func_state"].as_int(), SCENE_TITLE) << "the record as the play left it";
  EXPECT_EQ(f[back + 1]["global_frame"].as_int(), f[o + 5]["global_frame"].as_int());
  EXPECT_FALSE(showing(f[LEAVE + 1])) << "X went on";
  // The results' iterations: every one after the play's own choice up to the one that closed them.
  const int shift = LEAVE + 1 - (o + 5);
  const std::string then = line(o + 60, "Z");
  const std::string then_shifted = line(o + 60 + shift, "Z");
  EXPECT_EQ(hash_of(run, own + line(o + 8, "Z") + line(LEAVE, "X") + then_shifted, o + 200 + shift,
                    true, false),
            hash_of(run, own + then, o + 200, false, false));
}

TEST(ResultsScenario, WithoutTheOptionTheRunnerGoesStraightOn) {
  ScenarioRun run;
  const int o = game_over_iteration(run);
  ASSERT_GT(o, 100);
  const RunOutput out =
      run.run(kStartNormal + line(o + 5, "Z"), {"--frames", std::to_string(o + 8), "--no-render"});
  ASSERT_EQ(out.status, 0) << out.err;
  EXPECT_FALSE(out.frames[o + 5].has("results"));
  EXPECT_EQ(out.frames[o + 5]["func_state"].as_int(), SCENE_TITLE);
  EXPECT_EQ(out.frames[o + 7]["global_frame"].as_int(),
            out.frames[o + 5]["global_frame"].as_int() + 2);
}
