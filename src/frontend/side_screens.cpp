/*
 * Holds the side screens' shared state and, after enough idle title frames, requests the demo
 * through side.watch_request.
 */
#include "frontend/side_screens.h"

#include <sys/stat.h>

#include "record/game.h"

SideState side;
std::string demo_file = DEMO_FILE_NAME;
std::string opened_replay;

void title_idle_step() {
  bool idle = true;
  for (int hold : g.key_hold) idle = idle && hold == 0;
  for (int hold : g.pad_hold) idle = idle && hold == 0;
  side.title_idle = idle ? side.title_idle + 1 : 0;
  if (side.title_idle < DEMO_IDLE_FRAMES) return;
  // Reset before the file check, so a missing demo is looked for only once per idle period.
  side.title_idle = 0;
  struct stat st;
  if (stat(demo_file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  side.watch_request = demo_file;
  side.watch_request_is_demo = true;
}
