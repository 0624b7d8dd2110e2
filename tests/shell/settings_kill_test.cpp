// A process killed at any moment while it saves the settings leaves either the old or the new
// complete file, never a truncated or empty one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "fakes/killed_writer.h"
#include "shared/settings.h"

namespace {

ConfigData config_with_volume(int volume) {
  ConfigData c = config_defaults();
  c.bgm_volume = volume;
  c.se_volume = volume;
  return c;
}

// Reads the 44-byte file back; returns the music volume, or -1 when the file is not a whole,
// readable settings file.
int saved_volume(const std::string& path) {
  FILE* f = fopen(path.c_str(), "rb");
  if (f == nullptr) return -1;
  unsigned char bytes[64];
  const size_t n = fread(bytes, 1, sizeof bytes, f);
  fclose(f);
  if (n != CONFIG_FILE_SIZE) return -1;
  return bytes[36] | bytes[37] << 8 | bytes[38] << 16 | bytes[39] << 24;
}

}  // namespace

TEST(SettingsKillTest, KilledWriterAlwaysLeavesAWholeFile) {
  char dir_template[] = "/tmp/zentarok-kill-XXXXXX";
  const std::string dir = mkdtemp(dir_template);
  const std::string file = dir + "/" + CONFIG_FILE_NAME;
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(dir.c_str()), 0);
  config = config_with_volume(100);
  write_settings();
  ASSERT_EQ(saved_volume(file), 100);

  kill_while_writing(
      12345,
      [](int i) {
        // Alternate between two settings as fast as possible until killed.
        config = config_with_volume(i % 2 == 0 ? 150 : 100);
        write_settings();
      },
      [&file](int round) {
        const int volume = saved_volume(file);
        ASSERT_TRUE(volume == 100 || volume == 150)
            << "round " << round << " left volume " << volume;
      });
  ASSERT_EQ(chdir(cwd), 0);
  const std::string cleanup = "rm -rf " + dir;
  EXPECT_EQ(system(cleanup.c_str()), 0);
}
