// A process killed at any moment while it saves the records leaves either the old or the new
// complete file, never a truncated, empty or damaged one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "fakes/temp_dir.h"
#include "platform/user_files.h"
#include "shell/records.h"

namespace {

Records with_plays(uint32_t plays) {
  Records r{};
  r.play[1].plays = plays;
  r.play[1].frames_played = plays * 1000;
  return r;
}

}  // namespace

TEST(RecordsKillTest, KilledWriterAlwaysLeavesAWholeFile) {
  TempDir dir;
  const std::string file = dir.file(RECORDS_FILE_NAME);
  ASSERT_TRUE(save_records(file, with_plays(100)));

  std::mt19937 rng(54321);
  std::uniform_int_distribution<int> delay_us(0, 3000);
  constexpr int KILLS = 200;
  int kills = 0;
  for (int round = 0; round < KILLS; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) save_records(file, with_plays(i % 2 == 0 ? 150 : 100));
    }
    usleep(delay_us(rng));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    kills += WIFSIGNALED(status) ? 1 : 0;
    std::vector<unsigned char> bytes;
    ASSERT_EQ(read_whole_file(file, 4096, bytes), FileRead::READ) << "round " << round;
    Records read;
    std::string error;
    ASSERT_TRUE(decode_records(bytes.data(), bytes.size(), read, error))
        << "round " << round << ": " << error;
    ASSERT_TRUE(read.play[1].plays == 100 || read.play[1].plays == 150) << "round " << round;
  }
  EXPECT_EQ(kills, KILLS);
}
