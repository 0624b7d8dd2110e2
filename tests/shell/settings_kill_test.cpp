// A process killed at any moment while it saves the settings leaves either the old or the new
// complete file, never a truncated or empty one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <random>
#include <string>

#include "shell/settings.h"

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

  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> delay_us(0, 3000);
  constexpr int KILLS = 200;
  int kills = 0;
  for (int round = 0; round < KILLS; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Alternate between two settings as fast as possible until killed.
      for (int i = 0;; ++i) {
        config = config_with_volume(i % 2 == 0 ? 150 : 100);
        write_settings();
      }
    }
    usleep(delay_us(rng));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    kills += WIFSIGNALED(status) ? 1 : 0;
    const int volume = saved_volume(file);
    ASSERT_TRUE(volume == 100 || volume == 150) << "round " << round << " left volume " << volume;
  }
  EXPECT_EQ(kills, KILLS);
  ASSERT_EQ(chdir(cwd), 0);
  const std::string cleanup = "rm -rf " + dir;
  EXPECT_EQ(system(cleanup.c_str()), 0);
}
