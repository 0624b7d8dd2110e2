// Following a replay as it plays back, for the runner's check and for watching in the game alike:
// the state hash at every checkpoint, the play's end (the same reason, in the last iteration and
// not before), and at the end the state, where the play ended and a practice's result.
#pragma once

#include <cstdint>
#include <string>

#include "files/replay_file.h"

// Whether the play stands in its own pause menu now, which a replay passes through unseen: a replay
// shows the play. The menu at the end of the ships (continue or not) is the play's and is shown.
bool replay_passes_unseen();

class ReplayCheck {
 public:
  explicit ReplayCheck(const Replay& replay) : replay_(&replay) {}

  // After each of the replay's iterations, given the scene before it. False once the play no
  // longer follows the file (then nothing more of its input may be played): fault() says how.
  // True with finished() after the last iteration, once the end matches too.
  bool after_iteration(int scene_before);
  bool finished() const { return done_ == replay_->iterations && fault_.empty(); }
  uint32_t done() const { return done_; }

  // How the play left the file, as the end of "replay FILE ...": "differs at checkpoint 2
  // (iteration 600): ..." or "does not play as recorded: ...". Empty while it follows it.
  const std::string& fault() const { return fault_; }
  // Playback stopped for a reason outside the file (`what`, e.g. the game stopped running).
  void stopped(const std::string& what);
  // What the file holds: "51 iterations (back to the title)".
  std::string holds() const;

 private:
  bool fail(const std::string& why);
  bool end_matches();

  const Replay* replay_;  // a pointer, so that a snapshot can keep where the check stands
  uint32_t done_ = 0;
  uint32_t played_ = 0;  // iterations not in the pause menu
  std::string fault_;
};
