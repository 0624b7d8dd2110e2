// Records plays as replays while the main loop runs: at a play's first frame it keeps a copy of
// the game record, then notes the input the game read in each iteration (runs of identical input)
// and a state hash every REPLAY_CHECKPOINT_INTERVAL iterations, until the play ends. Its buffers
// are made up front and again only when a play has ended: nothing is allocated or written while
// a play goes on.
#pragma once

#include <functional>

#include "files/replay_file.h"

// What ended the play in the iteration just run, if anything did: the scene before that iteration
// was `scene_before`. The recorder ends its replays here and playing one back stops here.
bool play_ended(int scene_before, ReplayEnd& why);
// Notes in `replay` where the play stands now: the stage clock and the boss phase.
void note_end_place(Replay& replay);

class ReplayRecorder {
 public:
  // Takes each finished play, on the game thread.
  using Sink = std::function<void(Replay&& replay)>;
  // Room for this many changes of input in one play; a play that needs more is
  // saved up to there, as ended by a full recording.
  static constexpr size_t MAX_RUNS = 1u << 17;

  // With `first_play_only` it records the first play it sees and no other.
  explicit ReplayRecorder(Sink sink, bool first_play_only = false);

  // Around each main-loop iteration that ran.
  void before_iteration();
  void after_iteration();
  // The loop ended with `why`: a play still going is saved as ended so.
  void loop_ended(ReplayEnd why);

  bool recording() const { return recording_; }
  int plays_recorded() const { return plays_; }

 private:
  void start();
  void finish(ReplayEnd why);
  void make_room();

  Sink sink_;
  bool first_play_only_;
  Replay replay_;
  bool recording_ = false;
  bool waiting_for_next_play_ = false;  // the play was cut off when the recording filled up
  int scene_before_ = 0;
  int plays_ = 0;
};
