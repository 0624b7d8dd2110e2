// Any byte string of any length as a settings file gives a record with every field in range.
// Built with clang's libFuzzer by scripts/fuzz-settings.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "shell/settings.h"

namespace {

bool in_range(const ConfigData& c) {
  const int* bits = &c.pad.left;
  for (int i = 0; i < 9; ++i)
    if (bits[i] < 0 || bits[i] > 27) return false;
  for (int volume : {c.bgm_volume, c.se_volume})
    if (volume < 0 || volume > 200 || volume % 10 != 0) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!in_range(decode_settings(data, size))) abort();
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
