// The game. Started in a folder that holds img/, it keeps everything there (img/, sound/,
// configdata.dat, settings.toml); otherwise it reads its assets from where it is installed, keeps
// its settings in the player's data folder and its preferences in the player's config folder.
// Every play is saved as a replay in the player's data folder. Given a replay file, it shows it in
// the replay viewer first, as a file manager opens one.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "files/replay_file.h"
#include "files/replay_folder.h"
#include "frontend/side_screens.h"
#include "platform/asset_root.h"
#include "platform/printable_text.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/text_catalogue.h"
#include "platform/user_files.h"
#include "session/main_loop.h"
#include "session/replay_start.h"
#include "session/resets.h"
#include "shared/preferences.h"
#include "shared/settings.h"

namespace {

enum class Screen { REMEMBERED, FULLSCREEN, WINDOWED };

// Reads the command line; false when the program must end at once with `status`.
bool read_command_line(int argc, char** argv, Screen& screen, std::string& replay, int& status) {
  CLI::App app{"Zentarok: a vertical-scrolling bullet-curtain shooter.", "zentarok"};
  bool fullscreen = false, windowed = false;
  CLI::Option* full = app.add_flag("--fullscreen", fullscreen, "Start on the whole screen");
  app.add_flag("--windowed", windowed, "Start in a window")->excludes(full);
  app.add_option("replay", replay, "A replay to watch first (a .zrp file)")->type_name("FILE");
  app.set_version_flag("--version", std::string("zentarok ") + ZENTAROK_VERSION);
  app.footer(
      "Without either, the game starts as it was left. In the game: F11 or Alt+Enter switches "
      "between window and fullscreen, F12 saves a screenshot; keys, buttons and the display are "
      "set under Options.");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    fputs(app.help().c_str(), stdout);
    status = 0;
    return false;
  } catch (const CLI::CallForVersion& version) {
    printf("%s\n", version.what());
    status = 0;
    return false;
  } catch (const CLI::ParseError& error) {
    fprintf(stderr, "zentarok: %s (zentarok --help lists the options)\n", error.what());
    status = 2;
    return false;
  }
  screen = fullscreen ? Screen::FULLSCREEN : windowed ? Screen::WINDOWED : Screen::REMEMBERED;
  return true;
}

// A replay the game was started with is checked before the window opens, as the viewer checks
// it: one sentence for a file it would refuse.
bool replay_can_open(const std::string& path) {
  Replay replay;
  std::string why;
  if (read_replay_file(path, replay, why) && place_replay_start(replay, why)) return true;
  fprintf(stderr, "Zentarok: cannot play %s: %s.\n", printable_text(path).c_str(),
          printable_text(why).c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  Screen screen = Screen::REMEMBERED;
  std::string replay;
  int status = 0;
  if (!read_command_line(argc, argv, screen, replay, status)) return status;
  const AssetRoot root = find_asset_root(program_dir());
  if (!root.found) fprintf(stderr, "Zentarok: %s\n", assets_missing_sentence(root).c_str());
  std::unique_ptr<Platform> platform = create_sdl_platform(SdlMode::Window, root.prefix);
  pf = platform.get();
  if (!replay.empty()) {
    // Before anything of the player's is read. The check puts the replay's first frame in place;
    // the game then starts afresh.
    start_fresh_program(0);
    if (!replay_can_open(replay)) return 1;
    opened_replay = replay;
  }
  locate_settings(root.in_working_folder);
  set_catalogue_folders(catalogue_folders(root, program_dir()));
  demo_file = root.prefix + DEMO_FILE_NAME;
  locate_preferences(root.in_working_folder);
  read_preferences();
  set_language(preferred_language());
  if (screen != Screen::REMEMBERED) preferences.display.fullscreen = screen == Screen::FULLSCREEN;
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
  replays_folder = replays_folder_in(data);
  const bool closed_while_watching = main_loop_saving_plays(data);
  // The window's size, place and fullscreen as the player left them; closed while a replay
  // plays, the window writes nothing of the player's.
  if (!closed_while_watching) {
    preferences.display = platform->GetDisplaySettings();
    save_preferences();
  }
  game_shutdown();
  return 0;
}
