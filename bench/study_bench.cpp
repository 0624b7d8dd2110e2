// What studying a replay costs: opening the study on a whole-stage replay (the whole file played
// once unseen, for its marks and snapshots), and a seek to any point of it afterwards (the nearest
// snapshot unpacked, the iterations after it played unseen, the frame there drawn), with the
// snapshots' memory beside the record's own size.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "fakes/temp_dir.h"
#include "files/replay_file.h"
#include "platform/sdl/sdl_platform.h"
#include "record/game.h"
#include "record/scenes.h"
#include "session/main_loop.h"
#include "session/replay_snapshots.h"
#include "session/replay_watch.h"
#include "session/resets.h"

namespace {

// The golden whole stage (god mode, the shot held) recorded by the runner's own code, in a
// folder of its own; then the game started up to its title on the headless platform, as a
// player opens the Replays screen.
class StudyFixture {
 public:
  bool ready = false;
  Replay replay;

  StudyFixture() {
    for (const char* sub : {"img", "sound"}) {
      std::error_code ignored;
      std::filesystem::create_directory_symlink(std::string(ZENTAROK_ASSET_DIR) + "/" + sub,
                                                dir_.file(sub), ignored);
    }
    // Recorded by the runner program, as a player's replay is made by another run of the game.
    const std::string record = std::string(ZENTAROK_RUN_PATH) + " --dir '" + dir_.path() +
                               "' --frames 18100 --god --no-render --input '" +
                               ZENTAROK_BENCH_FIXTURES + "/whole_stage_god.txt' --record '" +
                               dir_.file("golden.zrp") + "' > /dev/null";
    if (std::system(record.c_str()) != 0) return;
    std::string error;
    if (!read_replay_file(dir_.file("golden.zrp"), replay, error)) return;
    if (chdir(dir_.path().c_str()) != 0) return;
    platform_ = create_sdl_platform(SdlMode::Headless);
    pf = platform_.get();
    start_fresh_program(1);
    if (game_startup() != 0) return;
    for (int i = 0; i < 100 && g.func_state != SCENE_TITLE; ++i)
      if (!main_loop_body()) return;
    g.func_state = SCENE_REPLAYS;
    ready = g.func_state == SCENE_REPLAYS;
  }
  ~StudyFixture() {
    replay_watch_end();
    if (ready) game_shutdown();
    pf = nullptr;
  }
  StudyFixture(const StudyFixture&) = delete;
  StudyFixture& operator=(const StudyFixture&) = delete;

 private:
  TempDir dir_;
  std::unique_ptr<Platform> platform_;
};

StudyFixture& fixture() {
  static StudyFixture f;
  return f;
}

void report_memory(benchmark::State& state) {
  const StudyFacts facts = replay_watch_study();
  state.counters["snapshots"] = facts.snapshots;
  state.counters["packed_MB"] = static_cast<double>(facts.snapshot_bytes) / (1 << 20);
  state.counters["reserved_MB"] = static_cast<double>(facts.snapshot_bytes_reserved) / (1 << 20);
  state.counters["unpacked_MB"] = static_cast<double>(sizeof(Game)) * facts.snapshots / (1 << 20);
}

// Opening the study: the watch begun, then the whole replay played unseen to its end.
void BM_StudyOpenScan(benchmark::State& state) {
  StudyFixture& f = fixture();
  if (!f.ready) {
    state.SkipWithError("the golden replay could not be recorded or the game not started");
    return;
  }
  for (auto _ : state) {
    if (!replay_watch_begin(f.replay, "golden", false))
      state.SkipWithError("the watch did not begin");
    replay_watch_seek(f.replay.iterations);
    state.PauseTiming();
    if (replay_watch_view().differs) state.SkipWithError("the replay did not play as recorded");
    report_memory(state);
    replay_watch_end();
    g.func_state = SCENE_REPLAYS;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StudyOpenScan)->Unit(benchmark::kMillisecond)->Iterations(3);

// A seek after the study is open: to points spread over the whole replay in a fixed shuffled
// order (arg 0), or to the farthest point after each snapshot, its 299th iteration (arg 1).
void BM_StudySeek(benchmark::State& state) {
  StudyFixture& f = fixture();
  if (!f.ready) {
    state.SkipWithError("the golden replay could not be recorded or the game not started");
    return;
  }
  const bool farthest = state.range(0) != 0;
  if (!replay_watch_begin(f.replay, "golden", false))
    state.SkipWithError("the watch did not begin");
  replay_watch_seek(f.replay.iterations);
  uint64_t lcg = 2026;
  for (auto _ : state) {
    lcg = lcg * 6364136223846793005u + 1442695040888963407u;
    uint32_t target = static_cast<uint32_t>((lcg >> 33) % f.replay.iterations);
    if (farthest) target = target / SNAPSHOT_INTERVAL * SNAPSHOT_INTERVAL + SNAPSHOT_INTERVAL - 1;
    replay_watch_seek(target);
  }
  report_memory(state);
  replay_watch_end();
  g.func_state = SCENE_REPLAYS;
}
BENCHMARK(BM_StudySeek)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
