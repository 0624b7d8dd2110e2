/*
 * Fills the shared config from a fixed-size file of eleven 32-bit integers: nine button numbers,
 * then the two volumes.
 */
#include "shell/settings.h"

#include <cstdio>

ConfigData config;

ConfigData config_defaults() { return ConfigData{{1, 3, 2, 0, 4, 5, 8, 13, 6}, 200, 200}; }

// Straight little-endian dump; range checks and atomic writes still to come.
void read_settings() {
  FILE* file = fopen(CONFIG_FILE_NAME, "rb");
  if (file == nullptr) return;
  unsigned char bytes[CONFIG_FILE_SIZE];
  const size_t n = fread(bytes, 1, sizeof bytes, file);
  fclose(file);
  // A file shorter than 44 bytes leaves config unchanged.
  if (n != sizeof bytes) return;
  int values[11];
  for (int i = 0; i < 11; ++i) {
    // The top byte is shifted as unsigned, since 128 << 24 would overflow an int.
    values[i] = static_cast<int>(bytes[i * 4] | bytes[i * 4 + 1] << 8 | bytes[i * 4 + 2] << 16 |
                                 static_cast<unsigned>(bytes[i * 4 + 3]) << 24);
  }
  config.pad = {values[0], values[1], values[2], values[3], values[4],
                values[5], values[6], values[7], values[8]};
  config.bgm_volume = values[9];
  config.se_volume = values[10];
}

void write_settings() {}
