// The game: no command-line options. Started in a folder that holds img/, it keeps everything
// there (img/, sound/, configdata.dat); otherwise it reads its assets from where it is installed
// and keeps its settings in the player's data folder. Every play is saved as a replay in the
// player's data folder.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "frontend/side_screens.h"
#include "platform/asset_root.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/text_catalogue.h"
#include "platform/user_files.h"
#include "shell/main_loop.h"
#include "shell/resets.h"
#include "shell/settings.h"

int main() {
  const AssetRoot root = find_asset_root(program_dir());
  if (!root.found) fprintf(stderr, "Zentarok: %s\n", assets_missing_sentence(root).c_str());
  locate_settings(root.in_working_folder);
  set_catalogue_folders(catalogue_folders(root, program_dir()));
  set_language(desktop_language());
  demo_file = root.prefix + DEMO_FILE_NAME;
  std::unique_ptr<Platform> platform = create_sdl_platform(SdlMode::Window, root.prefix);
  pf = platform.get();
  start_fresh_program(static_cast<uint64_t>(time(nullptr)));  // a different game each start
  if (game_startup() != 0) {
    fprintf(stderr, "Zentarok could not start: %s.\n",
            sdl_platform_start_error(platform.get()).c_str());
    return 1;
  }
  // For trying out and testing practice: every start open, whatever the records say.
  const char* all_open = getenv("ZENTAROK_PRACTICE_ALL_OPEN");
  practice_all_open = all_open != nullptr && std::string(all_open) == "1";
  const std::string data = user_data_dir();
  replays_folder = data.empty() ? data : data + "/replays";
  main_loop_saving_plays(data);
  game_shutdown();
  return 0;
}
