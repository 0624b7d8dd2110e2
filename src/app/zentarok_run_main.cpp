// zentarok-run: the game core driven by an input script, headless (or in a real window with
// --window), writing a JSON line of state per iteration and screenshots on request.
#include <cinttypes>
#include <cstdio>

#include "app/runner/run.h"
#include "frontend/side_screens.h"
#include "platform/asset_root.h"
#include "platform/printable_text.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/text_catalogue.h"
#include "shared/settings.h"

int main(int argc, char** argv) {
  RunOptions options;
  std::string error;
  if (!parse_run_options(argc, argv, options, error)) {
    fprintf(stderr, "zentarok-run: %s\n", printable_text(error).c_str());
    return 2;
  }
  if (options.help) {
    fputs(run_options_help().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    printf("zentarok-run %s\n", ZENTAROK_VERSION);
    return 0;
  }
  // --dir names the game's working folder (assets and settings); without it the runner finds
  // them as the game does.
  AssetRoot root;
  if (options.dir.empty()) {
    root = find_asset_root(program_dir());
    if (!root.found)
      fprintf(stderr, "zentarok-run: %s\n", printable_text(assets_missing_sentence(root)).c_str());
    locate_settings(root.in_working_folder);
    demo_file = root.prefix + DEMO_FILE_NAME;
  } else {
    root.prefix = options.dir + "/";
    root.found = true;
  }
  set_catalogue_folders(catalogue_folders(root, program_dir()));
  set_language(options.language);
  const std::string asset_prefix = options.dir.empty() ? root.prefix : std::string();
  std::unique_ptr<Platform> platform =
      create_sdl_platform(options.window ? SdlMode::Window : SdlMode::Headless, asset_prefix);
  Platform* sdl = platform.get();
  // A run that draws nothing need not decode a single picture.
  if (!options.render) sdl_platform_set_pictures_shown(sdl, false);
  const SaveFrame save_frame = [sdl](const std::string& path) {
    return sdl_platform_save_png(sdl, path.c_str());
  };
  const RunResult result = run_game(options, platform.get(), save_frame);
  if (result.status == RUN_START_FAILED) {
    fprintf(stderr, "zentarok-run: %s: %s.\n", printable_text(result.error).c_str(),
            sdl_platform_start_error(sdl).c_str());
    return result.status;
  }
  if (result.status != 0) {
    fprintf(stderr, "zentarok-run: %s\n", printable_text(result.error).c_str());
    return result.status;
  }
  if (!result.summary.empty()) printf("%s\n", printable_text(result.summary).c_str());
  if (options.hash) printf("hash %016" PRIx64 "\n", result.hash);
  return 0;
}
