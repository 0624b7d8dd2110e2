// Watching a saved replay in the game: its recorded input drives the game record from the play's
// first frame, with a REPLAY mark, a pause menu (Resume, Restart, Back to list), 2x and 4x while
// a key is held, and the play's own last screen before the list comes back. It is checked as the
// runner checks a replay and stops where the play leaves its file. Nothing of it is recorded,
// counted or saved, and nothing of the player's is written while it plays (a screenshot
// included); leaving puts back the record and settings as the list left them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "frontend/study_overlay.h"

struct Replay;

// At the top of each iteration: begins a watch the replay list asked for. True while a replay is
// watched (then replay_watch_frame runs instead of the iteration).
bool replay_watch_between_iterations();
bool replay_watch_active();
struct Replay;
// Ends a watch still going when the program ends, so that what the game saves at its end is
// saved again.
void replay_watch_end();
// Begins watching a replay held in memory (a play just ended, the runner's file), as one the list
// asked for; `name` stands for it in messages. With `can_take_over`, Return plays on from the
// moment shown as a practice (the results and the runner, which have no practice to go on to,
// do not offer it). False, with the reason on standard error, when it cannot begin.
bool replay_watch_begin(const Replay& replay, const std::string& name, bool can_take_over);
// Study: puts the watch where `iteration` iterations of the replay are played (at most all of
// them: then it shows the play's last screen), as its seek keys do: from the latest snapshot at
// or before it, unseen and unheard.
void replay_watch_seek(uint32_t iteration);
// What study knows of the watched replay: its marks so far and its snapshots.
struct StudyFacts {
  const StudyMark* marks;
  int mark_count;
  uint32_t marks_through;
  int snapshots;
  size_t snapshot_bytes;           // packed records in the arena
  size_t snapshot_bytes_reserved;  // the arena and the table
};
StudyFacts replay_watch_study();
// No replay watched and none of the watch's keys held (a fresh program).
void replay_watch_forget();

// What the watch is doing, for the runner's dump.
struct WatchView {
  unsigned done;  // iterations of the replay played so far
  unsigned iterations;
  int speed;
  bool paused;
  bool ended;    // showing the play's last screen
  bool differs;  // ... because the play left its file there
  int menu;      // the pause menu's item under the cursor (WatchMenuItem)
};
WatchView replay_watch_view();
// Why the watched play left its file, once it has (empty while it follows it).
std::string replay_watch_fault();
// One shown frame of the watched replay: 1, 2 or 4 of its iterations, or its pause menu, or its
// last screen. False when the window closed.
bool replay_watch_frame();
