// The settings record: button assignment and volumes, kept in configdata.dat.
#pragma once

#include <cstddef>
#include <string>

// Bit numbers of the input word for each action, in the order of the settings file.
struct PadConfig {
  int left, up, right, down;
  int shot, bomb, slow, pause;
  int spare;
};

constexpr int PAD_CONFIG_FIELDS = 9;

// Field i (0..8) of the button assignment, in the settings file's order.
int& pad_config_field(PadConfig& pad, int i);

// Volumes run from 0 to VOLUME_MAX in steps of VOLUME_STEP; a fresh program plays at full volume.
constexpr int VOLUME_MAX = 200;
constexpr int VOLUME_STEP = 10;

struct ConfigData {
  PadConfig pad;
  int bgm_volume;
  int se_volume;
};

constexpr int CONFIG_FILE_SIZE = 44;
constexpr const char* CONFIG_FILE_NAME = "configdata.dat";

extern ConfigData config;

// Every field at its default.
ConfigData config_defaults();

// The file's 44 bytes: eleven little-endian 32-bit ints, music volume before effect volume.
void encode_settings(const ConfigData& data, unsigned char out[CONFIG_FILE_SIZE]);
// Reads `size` bytes of a settings file. A field the bytes do not hold completely, a bit number
// outside 0..27 or a volume outside 0..200 or off the steps of 10 gets its default; every other
// field keeps what the file says.
ConfigData decode_settings(const unsigned char* bytes, size_t size);

// Where read_settings and write_settings keep the file: configdata.dat in the working folder
// when the game plays from it, else in the player's data folder (made when first saved).
void locate_settings(bool in_working_folder);

// Reads the settings file into `config`; a missing file keeps `config` as it is.
void read_settings();
// Writes `config` to the settings file atomically, its folder made when missing; a failure keeps
// the old file and says why in one line on stderr. Nothing is written while a replay plays.
void write_settings();
// The same for a settings file at `path` (its folder must exist; the temporary file sits beside
// it). A failure keeps the old file and returns false with `why` (when given) saying what failed.
void read_settings_from(const char* path);
bool write_settings_to(const char* path, std::string* why = nullptr);
