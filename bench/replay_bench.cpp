// What recording a replay costs the game: the step after each iteration (input noted, a state
// hash every 300 iterations), the end of a play on the game thread, and the file's encoding and
// atomic write, which the window game does on a thread of its own.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>

#include "fakes/temp_dir.h"
#include "files/replay_folder.h"
#include "files/replay_list.h"
#include "record/game.h"
#include "record/scenes.h"
#include "session/replay_recorder.h"

namespace {

void start_play() {
  g = Game{};
  g.func_state = SCENE_PLAY;
  g.stage_frame = 2;
  input_read = InputFrame{};
}

// A new input every `change_every` iterations: a player moving and shooting changes it every few.
InputFrame input_at(int iter, int change_every) {
  InputFrame in{};
  const int phase = iter / change_every % 4;
  in.set_key(44);
  if (phase != 0) in.set_key(phase == 1 ? 203 : 205);
  in.pad_combined = 1u << 4 | static_cast<uint32_t>(phase);
  return in;
}

// One iteration's recording, averaged over whole checkpoint intervals (the hash included).
void BM_ReplayRecordIteration(benchmark::State& state) {
  const int change_every = static_cast<int>(state.range(0));
  start_play();
  int plays = 0;
  ReplayRecorder recorder([&plays](Replay&&) { ++plays; });
  int iter = 0;
  for (auto _ : state) {
    input_read = input_at(iter++, change_every);
    recorder.before_iteration();
    recorder.after_iteration();
    if (!recorder.recording()) state.SkipWithError("the recording stopped");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReplayRecordIteration)->Arg(1)->Arg(8)->Iterations(300 * 200);

// The state hash taken at each checkpoint, beside the runner's byte-wise hash of the same record.
void BM_ReplayCheckpointHash(benchmark::State& state) {
  start_play();
  for (auto _ : state) benchmark::DoNotOptimize(game_digest());
}
BENCHMARK(BM_ReplayCheckpointHash)->Unit(benchmark::kMicrosecond);

void BM_GameHashBytewise(benchmark::State& state) {
  start_play();
  for (auto _ : state) benchmark::DoNotOptimize(game_hash());
}
BENCHMARK(BM_GameHashBytewise)->Unit(benchmark::kMicrosecond);

// The end of a play on the game thread: the final hash, the replay handed over, room made for the
// next play.
void BM_ReplayEndOfPlay(benchmark::State& state) {
  start_play();
  Replay kept;
  ReplayRecorder recorder([&kept](Replay&& replay) { kept = std::move(replay); });
  for (auto _ : state) {
    state.PauseTiming();
    g.func_state = SCENE_PLAY;
    recorder.before_iteration();
    for (int i = 0; i < 3600; ++i) {
      input_read = input_at(i, 8);
      recorder.after_iteration();
    }
    state.ResumeTiming();
    recorder.loop_ended(ReplayEnd::WindowClosed);
  }
}
BENCHMARK(BM_ReplayEndOfPlay)->Unit(benchmark::kMillisecond);

// A one-minute play as the recorder keeps it.
Replay one_minute_play() {
  start_play();
  Replay kept;
  ReplayRecorder recorder([&kept](Replay&& replay) { kept = std::move(replay); });
  recorder.before_iteration();
  for (int i = 0; i < 3600; ++i) {
    input_read = input_at(i, 8);
    recorder.after_iteration();
  }
  recorder.loop_ended(ReplayEnd::WindowClosed);
  return kept;
}

// The writer thread's work for a one-minute play: encoding and the atomic, synced write.
void BM_ReplaySaveFile(benchmark::State& state) {
  const Replay kept = one_minute_play();
  TempDir dir;
  for (auto _ : state) {
    const std::string file = save_replay_in(dir.path(), kept, REPLAYS_KEPT);
    if (file.empty()) state.SkipWithError("the replay could not be written");
    state.PauseTiming();
    unlink(file.c_str());
    state.ResumeTiming();
  }
  state.counters["bytes"] = static_cast<double>(encode_replay(kept).size());
}
BENCHMARK(BM_ReplaySaveFile)->Unit(benchmark::kMillisecond);

// Opening the Replays screen: the list made over a folder of 100 one-minute replays (arg 0), or of
// 100 files with a replay's header in front of a body as large as a replay may be (arg 1,
// sparse, so they take no room): the screen must show at once either way.
void BM_ReplayListOpen(benchmark::State& state) {
  Replay kept = one_minute_play();
  TempDir dir;
  const bool large = state.range(0) != 0;
  std::vector<std::string> files;
  for (int i = 0; i < 100; ++i) {
    kept.date += 60;
    files.push_back(save_replay_in(dir.path(), kept, 1000));
    if (files.back().empty()) state.SkipWithError("the replay could not be written");
  }
  for (const std::string& file : files)
    if (large && truncate(file.c_str(), static_cast<off_t>(REPLAY_MAX_FILE_SIZE)) != 0)
      state.SkipWithError("the large file could not be made");
  for (auto _ : state) {
    const std::vector<ReplayEntry> list = list_replays(dir.path(), REPLAYS_KEPT);
    if (list.size() != 100) state.SkipWithError("the list is not whole");
    benchmark::DoNotOptimize(list.data());
  }
}
BENCHMARK(BM_ReplayListOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
