// The results after every play, outside the game record. The loop runs no iteration while they
// show: the record stays as the play's own last screen left it (a new play, the title, or a
// practice about to retry or leave) and is put back exactly so when they close. Retry and Title
// there make it what the other choice on that screen would have made; X or Escape go on as the
// play's end already chose. Watch this play watches the replay just recorded and comes back.
#pragma once

#include "files/replay_file.h"
#include "session/play_log.h"

class PlayResults {
 public:
  // A finished play's replay (the recorder's sink hands each one here too).
  void keep_replay(const Replay& replay);

  // Around each iteration the loop runs (none runs while the results show).
  void before_iteration();
  void after_iteration();

  bool showing() const { return stage_ != Stage::Closed; }
  // One shown frame of the results, or of the play watched from them. False when the window
  // closed.
  bool frame();
  // The loop ends: a watch from the results is left and the record put back as they held it.
  void loop_ended();

  const PlayLog& log() const { return logger_.log(); }
  int cursor() const { return cursor_; }

 private:
  // Which of the play's own screens the results wait for, and which one they follow.
  enum class End { None, GameOver, StageClear, PauseMenu, PracticePage, PracticePause };
  enum class Stage { Closed, Choosing, Watching, Letting_go };

  void open(End end);
  void watch();
  void choose(int item);
  void put_back();
  void close();

  PlayLogger logger_;
  Replay replay_;
  bool has_replay_ = false;
  End waiting_ = End::None;
  End end_ = End::None;
  Stage stage_ = Stage::Closed;
  int cursor_ = 0;
  int chosen_ = -1;  // ResultsItem to apply once every key is let go; -1: go on
  int scene_before_ = 0;
  int title_cursor_ = 0;  // the title's cursor as the play found it
};
