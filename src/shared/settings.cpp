#include "shared/settings.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/little_endian.h"
#include "platform/user_files.h"
#include "record/shell_state.h"

ConfigData config;

namespace {
std::string settings_file = CONFIG_FILE_NAME;
}  // namespace

namespace {

constexpr int FIELD_COUNT = CONFIG_FILE_SIZE / 4;

static_assert(sizeof(PadConfig) == PAD_CONFIG_FIELDS * sizeof(int), "PadConfig is nine ints");

int* field(ConfigData& data, int i) {
  if (i < PAD_CONFIG_FIELDS) return &pad_config_field(data.pad, i);
  return i == PAD_CONFIG_FIELDS ? &data.bgm_volume : &data.se_volume;
}

bool field_in_range(int i, int32_t v) {
  // Bit numbers index pad_hold and shift the input word, so anything else must never get in.
  if (i < PAD_CONFIG_FIELDS) return v >= 0 && v < PAD_BITS;
  return v >= 0 && v <= VOLUME_MAX && v % VOLUME_STEP == 0;
}

}  // namespace

int& pad_config_field(PadConfig& pad, int i) {
  int* fields[PAD_CONFIG_FIELDS] = {&pad.left, &pad.up,   &pad.right, &pad.down, &pad.shot,
                                    &pad.bomb, &pad.slow, &pad.pause, &pad.spare};
  return *fields[i];
}

ConfigData config_defaults() {
  // The buttons of the keys Z (shot), X (bomb), S (slow), Space (pause) and C.
  return ConfigData{
      {PAD_BIT_LEFT, PAD_BIT_UP, PAD_BIT_RIGHT, PAD_BIT_DOWN, FIRST_BUTTON_BIT + 0,
       FIRST_BUTTON_BIT + 1, FIRST_BUTTON_BIT + 4, FIRST_BUTTON_BIT + 9, FIRST_BUTTON_BIT + 2},
      VOLUME_MAX,
      VOLUME_MAX};
}

void encode_settings(const ConfigData& data, unsigned char out[CONFIG_FILE_SIZE]) {
  ConfigData copy = data;
  for (int i = 0; i < FIELD_COUNT; ++i) write_le32_signed(*field(copy, i), out + 4 * i);
}

ConfigData decode_settings(const unsigned char* bytes, size_t size) {
  ConfigData data = config_defaults();
  for (int i = 0; i < FIELD_COUNT; ++i) {
    const size_t end = 4 * static_cast<size_t>(i) + 4;
    if (end > size) break;
    const int32_t v = read_le32_signed(bytes + end - 4);
    if (field_in_range(i, v)) *field(data, i) = v;
  }
  return data;
}

void read_settings_from(const char* path) {
  // Its first bytes are the settings, and a longer file (up to MAX_READ) is read for them. Only a
  // regular file is read, so a pipe or a device put in its place cannot hold the start up.
  constexpr size_t MAX_READ = 64 * 1024;
  std::vector<unsigned char> bytes;
  if (read_player_file(path, MAX_READ, bytes) != FileRead::READ) return;
  config = decode_settings(bytes.data(), bytes.size());
}

bool write_settings_to(const char* path, std::string* why) {
  unsigned char bytes[CONFIG_FILE_SIZE];
  encode_settings(config, bytes);
  return write_file_atomically(path, bytes, sizeof bytes, why);
}

void locate_settings(bool in_working_folder) {
  const std::string data = in_working_folder ? std::string() : user_data_dir();
  settings_file = data.empty() ? CONFIG_FILE_NAME : data + "/" + CONFIG_FILE_NAME;
}

void read_settings() {
  read_settings_from(settings_file.c_str());
}
void write_settings() {
  unsigned char bytes[CONFIG_FILE_SIZE];
  encode_settings(config, bytes);
  std::string why;
  // The settings stay in force for this session either way.
  if (!write_player_file(settings_file, bytes, sizeof bytes, &why))
    fprintf(stderr, "Zentarok: the settings could not be saved (%s).\n", why.c_str());
}
