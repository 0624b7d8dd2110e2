// zentarok-assets: writes every picture and sound the game loads.
//   zentarok-assets [OUTPUT_DIR] [--preview SHEET.png] [--layout AREAS.txt]
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "asset_sink.h"
#include "image_families.h"
#include "preview.h"
#include "sound_families.h"
#include "text.h"

// Returns 2 for a bad command line, 1 when the font, the preview, the layout or anything recorded
// by the sink fails, and 0 otherwise.
int main(int argc, char** argv) {
  std::string out_dir = "assets";
  std::string preview, layout;
  bool images = true, sounds = true;
  for (int i = 1; i < argc; ++i) {
    // An option that is last and lacks its value fails this test and falls through to the '-'
    // branch, which prints the usage.
    if (std::strcmp(argv[i], "--preview") == 0 && i + 1 < argc) {
      preview = argv[++i];
    } else if (std::strcmp(argv[i], "--layout") == 0 && i + 1 < argc) {
      layout = argv[++i];
    } else if (std::strcmp(argv[i], "--images-only") == 0) {
      sounds = false;
    } else if (std::strcmp(argv[i], "--sounds-only") == 0) {
      images = false;
    } else if (argv[i][0] == '-') {
      std::fprintf(stderr,
                   "usage: %s [OUTPUT_DIR] [--preview SHEET.png] [--layout AREAS.txt]\n"
                   "          [--images-only|--sounds-only]\n",
                   argv[0]);
      return 2;
    } else {
      // If several directories are given, the last one wins.
      out_dir = argv[i];
    }
  }
  // Only pictures need a font, so --sounds-only works on a machine without one.
  if (images && !assetgen::text_init()) {
    std::fprintf(stderr, "zentarok-assets: no Japanese-capable font found through fontconfig\n");
    return 1;
  }
  assetgen::AssetSink sink(out_dir);
  // Sounds and pictures go to separate files, so they are made side by side.
  std::thread sound_maker([&] {
    // The thread is started even when there is nothing to do, which lets the join below be
    // unconditional.
    if (!sounds) return;
    assetgen::make_sound_effects(sink);
    assetgen::make_music(sink);
  });
  if (images) {
    assetgen::make_bullets(sink);
    assetgen::make_player(sink);
    assetgen::make_icons(sink);
    assetgen::make_enemies(sink);
    assetgen::make_boss(sink);
    assetgen::make_items(sink);
    assetgen::make_backgrounds(sink);
    assetgen::make_effects(sink);
    assetgen::make_hud(sink);
    assetgen::make_menus(sink);
    assetgen::make_pages(sink);
  }
  // The thread uses sink and sounds by reference, so it must finish before the sink is read for
  // the results and before main returns.
  sound_maker.join();
  if (!preview.empty() && !assetgen::write_preview(preview, sink.images())) {
    std::fprintf(stderr, "zentarok-assets: cannot write %s\n", preview.c_str());
    return 1;
  }
  if (!layout.empty() && !sink.write_layout(layout)) {
    std::fprintf(stderr, "zentarok-assets: cannot write %s\n", layout.c_str());
    return 1;
  }
  return sink.ok() ? 0 : 1;
}
