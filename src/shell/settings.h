// The settings record: button assignment and volumes, kept in configdata.dat.
#pragma once

// Bit numbers of the input word for each action, in the order of the settings file.
struct PadConfig {
  int left, up, right, down;
  int shot, bomb, slow, pause;
  int spare;
};

struct ConfigData {
  PadConfig pad;
  int bgm_volume;  // 0..200 in steps of 10
  int se_volume;   // 0..200 in steps of 10
};

constexpr int CONFIG_FILE_SIZE = 44;
constexpr const char* CONFIG_FILE_NAME = "configdata.dat";

extern ConfigData config;

// Every field at its default.
ConfigData config_defaults();
// Reads configdata.dat from the working directory into `config`; fields that are missing or out
// of range keep their defaults. A missing file keeps `config` as it is.
void read_settings();
// Writes `config` to configdata.dat atomically; a failure keeps the old file, silently.
void write_settings();
