// Any byte string of any length as configdata.dat, and any text as settings.toml, gives a record
// with every field in range; settings.toml rewritten over any text reads back the same. Built with
// clang's libFuzzer by scripts/fuzz-settings.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "shared/preferences.h"
#include "shared/settings.h"

namespace {

bool in_range(const ConfigData& c) {
  const int* bits = &c.pad.left;
  for (int i = 0; i < 9; ++i)
    if (bits[i] < 0 || bits[i] > 27) return false;
  for (int volume : {c.bgm_volume, c.se_volume})
    if (volume < 0 || volume > 200 || volume % 10 != 0) return false;
  return true;
}

bool in_range(const Preferences& p) {
  const DisplaySettings& d = p.display;
  const bool size_ok =
      (d.window_w == 0 && d.window_h == 0) ||
      (d.window_w >= 320 && d.window_w <= 16384 && d.window_h >= 240 && d.window_h <= 16384);
  const bool place_ok =
      (d.window_x == WINDOW_PLACE_UNSET && d.window_y == WINDOW_PLACE_UNSET) ||
      (d.window_x >= -16384 && d.window_x <= 16384 && d.window_y >= -16384 && d.window_y <= 16384);
  return size_ok && place_ok && key_layout_valid(p.keys) && p.stick_dead_zone >= DEAD_ZONE_MIN &&
         p.stick_dead_zone <= DEAD_ZONE_MAX && p.stick_dead_zone % DEAD_ZONE_STEP == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!in_range(decode_settings(data, size))) abort();
  // The same bytes as settings.toml: whatever is kept is in range, and it writes back as a file
  // that reads the same without complaint.
  std::string problems;
  const Preferences prefs =
      parse_preferences(std::string(reinterpret_cast<const char*>(data), size), problems);
  if (!in_range(prefs)) abort();
  std::string again;
  if (parse_preferences(format_preferences(prefs), again) != prefs || !again.empty()) abort();
  // Rewritten over the same text, with every entry of it this version does not know kept.
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (parse_preferences(format_preferences(prefs, text), again) != prefs || !again.empty()) abort();
  // The same bytes as a file on disk, read the way the game reads it at start-up.
  static char path[64];
  if (path[0] == 0) snprintf(path, sizeof path, "/dev/shm/zentarok-fuzz-%d.dat", getpid());
  FILE* file = fopen(path, "wb");
  if (file == nullptr) return 0;
  fwrite(data, 1, size, file);
  fclose(file);
  config = config_defaults();
  read_settings_from(path);
  if (!in_range(config)) abort();
  return 0;
}
