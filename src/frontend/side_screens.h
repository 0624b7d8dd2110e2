// The screens beside the game: practice, the replay list, the records and the Keyboard page. What
// they remember between frames is kept here, outside the game record, whose layout replays keep:
// choosing, watching and leaving these screens never changes a byte that a play starts from. A
// fresh program starts it anew (start_fresh_program).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "files/replay_list.h"
#include "frontend/menu_list.h"
#include "shared/practice_part.h"

struct PracticeChoice {
  int difficulty;
  int part;   // PracticePart
  int power;  // shot power at the start
};

// The Keyboard page's own moment: it never touches play.
struct KeyboardPage {
  bool waiting = false;  // the next key pressed goes to the chosen action
  char word[96] = {};
  int word_frames = 0;
};

// Every page's cursor stays where the player left it for the program's run.
struct SideState {
  int records_page;
  // Choosing a practice: which step (PracticeStep) and the cursor on it; the difficulty and part
  // steps each keep their own.
  int practice_step;
  int practice_cursor;
  int practice_part_cursor;
  PracticeChoice practice;
  bool practice_active;           // a practice play (or its result) is under way
  bool practice_start_requested;  // the loop builds the part's start and begins it
  int practice_leave_to;  // when not 0: the loop puts the game back as it was before practice
                          // and goes to this scene
  int practice_result;    // PracticeResult
  int result_cursor;
  // The replay list: made when the screen opens, the cursor and the first row shown, and the
  // delete question.
  std::vector<ReplayEntry> replays;
  int replay_cursor;
  int replay_top;
  bool delete_open;
  int delete_cursor;
  std::string watch_request;   // the loop begins watching this replay
  bool watch_request_is_demo;  // ... as the title's demo
  int title_idle;              // title frames without a key or button held
  KeyboardPage keyboard;
  int keyboard_cursor;
  int display_cursor;
};

// Where the PRACTICE and REPLAY marks go: between the logo and the HUD box.
constexpr int PLAY_MARK_X = 496, PLAY_MARK_Y = 196;
// A second mark goes this far above the first, clear of the HUD box (a watched practice:
// PRACTICE over REPLAY).
constexpr int PLAY_MARK_LINE = 24;

extern SideState side;
// Where the replay list looks; the game sets its data folder's replays/, the runner its working
// folder's.
extern std::string replays_folder;
// The demo the title shows when left alone: a replay shipped with the assets.
extern std::string demo_file;
constexpr const char* DEMO_FILE_NAME = "demo/demo.zrp";  // in the asset folder
// A replay the game was started with (`zentarok FILE.zrp`, as a file manager opens one).
extern std::string opened_replay;
// On the title's first frame: hands the opened replay to the viewer, with the replay list behind
// it. True when it did (the title does nothing more in that frame).
bool watch_opened_replay();
// Title frames without input before the demo starts (about 30 seconds).
constexpr int DEMO_IDLE_FRAMES = 1800;
// Opens every practice start whatever the records say (for tests and trying things out).
extern bool practice_all_open;

// Sets up the screen of `scene` as the title enters it.
void enter_side_screen(int scene);

void records_step();
void practice_menu_step();
void practice_result_step();
// What the practice's result page asks the loop for when Retry (or else Back) is chosen on it.
void practice_result_choose(bool retry);
// Words of the practice in the player's language: a part's name (written into `out`, at most
// PART_NAME_SIZE bytes are needed) and a result's words ("" for none).
constexpr size_t PART_NAME_SIZE = 96;
const char* practice_part_name(int part, char* out, size_t size);
const char* practice_result_words(int result);
// How a listed replay's play ended, in the player's language ("Stage clear", "Game over at boss
// phase 3", "Practice, Boss phase 6: timed out", ...), written into `out`.
void replay_ending_text(const ReplayEntry& e, char* out, size_t size);
// The PRACTICE mark over the HUD while a practice plays.
void draw_practice_mark();
void replays_step();
// Counts the title's idle frames and asks for the demo when they are enough (and it exists).
void title_idle_step();
// Reads the replay folder into the list (when the title opens it).
void open_replay_list();

// Whether the start of `part` on `difficulty` is open: the stage always; a phase once a real play
// on that difficulty reached it; everything once the stage was cleared on it.
bool practice_part_open(int difficulty, int part);
