/*
 * Brings up the window and library, then repeats a turn and a present until one of them ends the
 * loop. A turn runs an iteration, or a frame of a watched replay or of the results, with its
 * observers called around it. The saving loop owns those observers and, once the loop has ended,
 * settles whatever play is still open before they are destroyed.
 */
#include "session/main_loop.h"

#include "files/replay_folder.h"
#include "frontend/side_screens.h"
#include "platform/platform.h"
#include "record/game.h"
#include "record/scenes.h"
#include "session/play_results.h"
#include "session/practice_run.h"
#include "session/records_keeper.h"
#include "session/replay_recorder.h"
#include "session/replay_watch.h"
#include "shared/preferences.h"

namespace {

constexpr int WINDOW_ICON_ID = 100;
constexpr int SHUTDOWN_WAIT_MS = 100;

}  // namespace

int game_startup() {
  pf->SetWindowIcon(WINDOW_ICON_ID);
  pf->SetLogOutput(0);
  pf->SetWindowTitle("Zentarok");
  pf->SetWindowResizable(1, 1);
  pf->ChangeWindowMode(1);
  pf->SetDisplaySettings(preferences.display);
  pf->SetKeyLayout(preferences.keys);
  pf->SetStickDeadZone(preferences.stick_dead_zone);
  if (pf->InitLibrary() != 0) return -1;
  pf->SetDrawTarget(SCREEN_BACK);
  g.func_state = SCENE_LOAD_START;
  g.quit_request = 0;
  return 0;
}

bool main_loop_body() {
  // Before the screen is cleared: a practice's result keeps the last frame behind it.
  practice_between_iterations();
  if (replay_watch_between_iterations()) return replay_watch_frame();
  return main_loop_iteration();
}

bool main_loop_turn(ReplayRecorder* recorder, RecordsKeeper* records, PlayResults* results) {
  if (results != nullptr && results->showing()) {
    if (!results->frame()) return false;
  } else {
    if (recorder != nullptr) recorder->before_iteration();
    if (records != nullptr) records->before_iteration();
    if (results != nullptr) results->before_iteration();
    // A body that ends the loop skips the after calls, so a play can still be open then; the
    // loop_ended calls deal with it.
    if (!main_loop_body()) return false;
    if (recorder != nullptr) recorder->after_iteration();
    if (results != nullptr) results->after_iteration();
  }
  // The records see the iteration that ended a play once the results after it have closed,
  // with the record as the player's choice there left it.
  if (records != nullptr && (results == nullptr || !results->showing())) {
    // Set first, because the keeper files a play's counts by this flag. Closing the results has
    // already put practice_active back.
    records->set_practice(side.practice_active);
    records->after_iteration_saving();
  }
  return true;
}

void main_loop(ReplayRecorder* recorder, RecordsKeeper* records, PlayResults* results) {
  if (pf->PresentFrame() != 0) return;
  for (;;) {
    if (!main_loop_turn(recorder, records, results)) return;
    if (pf->PresentFrame() != 0) return;
  }
}

bool main_loop_saving_plays(const std::string& data_folder) {
  ReplayFolder replays(replays_folder_in(data_folder));
  PlayResults results;
  ReplayRecorder recorder([&replays, &results](Replay&& replay) {
    // The results copy the replay first, since the next line moves it away.
    results.keep_replay(replay);
    replays.save(std::move(replay));
  });
  // An empty folder leaves records_file empty, which is what turns off loading here and saving in
  // the keeper.
  records_file = data_folder.empty() ? data_folder : data_folder + "/" + RECORDS_FILE_NAME;
  if (!records_file.empty()) player_records = load_records(records_file);
  RecordsKeeper records(player_records);
  main_loop(&recorder, &records, &results);
  // Read before the calls below, which end the watch.
  const bool watching = replay_watch_active();
  if (results.showing()) {
    // The window closed over the results: the iteration that ended the play still counts.
    results.loop_ended();
    records.after_iteration_saving();
  }
  replay_watch_end();
  recorder.loop_ended(ReplayEnd::WindowClosed);
  // A play still open is closed as not cleared: its best graze counts, but no clear does.
  records.loop_ended();
  return watching;
}

void game_shutdown() {
  pf->DeleteAllImages();
  pf->WaitMs(SHUTDOWN_WAIT_MS);
  pf->DeleteAllSounds();
  pf->EndLibrary();
}
