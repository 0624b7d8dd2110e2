/*
 * Drives a whole run from its options: files are opened and paths settled first, then the scripted
 * platform replaces pf, the loop feeds the game one iteration of script input at a time, and the
 * outputs are finished at the end. Each iteration goes through input, game, dump, state file,
 * present and screenshots in that order. The shared pf pointer has to be put back before the local
 * platform goes away, and the working directory changes only once relative output paths are
 * settled.
 */
#include "app/runner/run.h"

#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

#include "app/runner/frame_times.h"
#include "app/runner/input_script.h"
#include "app/runner/scripted_platform.h"
#include "app/runner/state_dump.h"
#include "app/runner/state_file.h"
#include "frontend/side_screens.h"
#include "platform/user_files.h"
#include "record/game.h"
#include "session/main_loop.h"
#include "session/play_results.h"
#include "session/replay_recorder.h"
#include "session/resets.h"
#include "shared/play_options.h"

RunResult failure(int status, const std::string& error) {
  RunResult result;
  result.status = status;
  result.error = error;
  return result;
}

// On success pf stays on scripted and the caller has to restore it from previous after shutting
// the game down; a failed start restores it here, so the caller can just return.
RunResult start_scripted_game(ScriptedPlatform& scripted, uint64_t seed, Platform*& previous) {
  previous = pf;
  pf = &scripted;
  start_fresh_program(seed);
  if (game_startup() == 0) return RunResult{};
  pf = previous;
  return failure(RUN_START_FAILED, "the game could not start");
}

bool present_frame(FrameTimes& frame_times) {
  const bool presented = pf->PresentFrame() == 0;
  frame_times.presented();
  return presented;
}

// Output paths named on the command line stay relative to where the runner was started.
std::string from_start_dir(const std::string& path) {
  // An empty path means the option was not given and has to stay empty. Started in /work,
  // "out/a.txt" becomes "/work/out/a.txt".
  if (path.empty() || path[0] == '/') return path;
  char cwd[4096];
  if (getcwd(cwd, sizeof cwd) == nullptr) return path;
  return std::string(cwd) + "/" + path;
}

namespace {

bool read_script(const std::string& path, InputScript& script, std::string& error) {
  std::vector<unsigned char> bytes;
  if (read_whole_file(path, SIZE_MAX, bytes) != FileRead::READ) {
    error = "cannot read input script " + path;
    return false;
  }
  if (!parse_input_script(std::string(bytes.begin(), bytes.end()), script, error)) {
    error = "input script " + path + " " + error;
    return false;
  }
  return true;
}

class DumpFile {
 public:
  ~DumpFile() {
    if (file_ != nullptr && file_ != stdout) fclose(file_);
  }
  bool open(const std::string& path) {
    file_ = path == "-" ? stdout : fopen(path.c_str(), "w");
    return file_ != nullptr;
  }
  bool is_open() const { return file_ != nullptr; }
  void write(const std::string& line) { fwrite(line.data(), 1, line.size(), file_); }
  // write does not look at fwrite's result; the stream's error flag stays set, so a failure in an
  // earlier line still shows up here.
  bool finish() { return fflush(file_) == 0 && ferror(file_) == 0; }

 private:
  FILE* file_ = nullptr;
};

}  // namespace

RunResult run_game(const RunOptions& options, Platform* platform, const SaveFrame& save_frame) {
  if (!options.replay.empty()) return run_replay(options, platform);
  InputScript script;
  std::string error;
  if (!options.input.empty() && !read_script(options.input, script, error))
    return failure(2, error);
  DumpFile dump;
  if (!options.dump.empty() && !dump.open(options.dump))
    return failure(2, "cannot write dump file " + options.dump + ": " + strerror(errno));
  FrameTimes frame_times;
  const std::string frame_times_path = from_start_dir(options.frame_times);
  // One present before the loop and one after each iteration.
  if (!options.frame_times.empty() && !frame_times.open(frame_times_path, options.frames + 1))
    return failure(2, "cannot write frame times " + options.frame_times + ": " + strerror(errno));
  // The run's first play, kept as a replay when --record asks for one.
  Replay recorded;
  // Only a run asked to record one follows it: the state hashes of its checkpoints cost more
  // than the rest of a headless run, and its buffers are made up front.
  std::optional<ReplayRecorder> recorder;
  // The callback writes into recorded, which is declared first so that it outlives the recorder.
  if (!options.record.empty())
    recorder.emplace([&recorded](Replay&& replay) { recorded = std::move(replay); }, true);
  ReplayRecorder* const recording = recorder ? &*recorder : nullptr;
  // The results after every play, with a recorder of their own for Watch this play.
  std::optional<PlayResults> results;
  std::optional<ReplayRecorder> results_recorder;
  if (options.results) {
    results.emplace();
    results_recorder.emplace([&results](Replay&& replay) { results->keep_replay(replay); });
  }
  const std::string record_path = from_start_dir(options.record);
  std::vector<Screenshot> shots = options.screenshots;
  for (Screenshot& shot : shots) shot.path = from_start_dir(shot.path);
  const std::string state_path = from_start_dir(options.save_state.path);
  if (!options.dir.empty() && chdir(options.dir.c_str()) != 0)
    return failure(2, "cannot enter directory " + options.dir + ": " + strerror(errno));

  ScriptedPlatform scripted(platform, options.render);
  Platform* previous = nullptr;
  RunResult result = start_scripted_game(scripted, options.seed, previous);
  if (result.status != 0) return result;
  god_mode = options.god;
  practice_all_open = options.practice_all_open;
  const auto present = [&frame_times] { return present_frame(frame_times); };
  std::string line;
  int last_dumped = -1;
  bool running = present();
  for (int iter = 0; running && iter < options.frames; ++iter) {
    // iter counts from 0, so a script line "0-9 Z" holds Z for the first ten iterations.
    scripted.begin_iteration(script.held_at(iter));
    if (results) {
      // Read once before the turn, since the turn may change it: a completed turn then gets both
      // before_iteration and after_iteration, or neither while the results are showing.
      const bool showing = results->showing();
      if (!showing && recording != nullptr) recording->before_iteration();
      if (!main_loop_turn(&*results_recorder, nullptr, &*results)) break;
      if (!showing && recording != nullptr) recording->after_iteration();
    } else {
      if (recording != nullptr) recording->before_iteration();
      if (!main_loop_body()) break;
      if (recording != nullptr) recording->after_iteration();
    }
    result.iterations = iter + 1;
    const bool last = iter + 1 == options.frames;
    // With dump_every 10 and 25 frames, the states written are those of iterations 9, 19 and 24.
    if (dump.is_open() && ((iter + 1) % options.dump_every == 0 || last)) {
      line.clear();
      dump_state(line, iter, scripted.sounds_started(), music_playing(),
                 results ? &*results : nullptr);
      line += '\n';
      dump.write(line);
      last_dumped = iter;
    }
    // A failed write clears running, which also skips the present below; the screenshots due in
    // this iteration are still tried.
    if (iter == options.save_state.iter && !write_state_file(state_path, g)) {
      result.status = 2;
      result.error = "cannot write state file " + state_path;
      running = false;
    }
    running = running && present();
    for (const Screenshot& shot : shots) {
      // A shot due now is saved by the condition itself: success moves on to the next shot,
      // failure ends the run once the remaining shots have been tried.
      if (shot.iter != iter || save_frame(shot.path)) continue;
      result.status = 2;
      result.error = "cannot write screenshot " + shot.path;
      running = false;
    }
  }
  // A run cut short by the game itself still ends with its last state.
  if (dump.is_open() && result.iterations > 0 && last_dumped != result.iterations - 1) {
    // If the game stops in iteration 13 after a dump at 9, result.iterations is 13 and this state
    // is labelled 12, the last one completed.
    line.clear();
    dump_state(line, result.iterations - 1, scripted.sounds_started(), music_playing(),
               results ? &*results : nullptr);
    line += '\n';
    dump.write(line);
  }
  if (recording != nullptr) recording->loop_ended(ReplayEnd::RunEnd);
  game_shutdown();
  pf = previous;
  // The byte-wise hash of the whole record costs a few milliseconds: only when asked.
  if (options.hash) result.hash = game_hash();
  if (!options.record.empty() && result.status == 0) {
    const std::vector<unsigned char> bytes =
        recorder->plays_recorded() > 0 ? encode_replay(recorded) : std::vector<unsigned char>();
    // Empty bytes stand for a run without a recorded play, which is reported as an error instead
    // of leaving an empty file.
    if (bytes.empty()) {
      result.status = 2;
      result.error = "nothing to record in " + options.record + ": the run never reached play";
    } else if (!write_file_atomically(record_path, bytes.data(), bytes.size())) {
      result.status = 2;
      result.error = "cannot write replay " + options.record;
    }
  }
  // finish runs before the status is tested, so the dump is flushed even after a failed run, whose
  // own error is kept.
  if (dump.is_open() && !dump.finish() && result.status == 0) {
    result.status = 2;
    result.error = "cannot write dump file " + options.dump;
  }
  if (frame_times.is_open() && !frame_times.finish() && result.status == 0) {
    result.status = 2;
    result.error = "cannot write frame times " + options.frame_times;
  }
  return result;
}
