// A process killed at any moment while it saves the records leaves either the old or the new
// complete file, never a truncated, empty or damaged one.
#include <gtest/gtest.h>

#include <string>

#include "fakes/killed_writer.h"
#include "fakes/temp_dir.h"
#include "files/records.h"
#include "platform/user_files.h"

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

  kill_while_writing(
      54321, [&file](int i) { save_records(file, with_plays(i % 2 == 0 ? 150 : 100)); },
      [&file](int round) {
        std::vector<unsigned char> bytes;
        ASSERT_EQ(read_whole_file(file, 4096, bytes), FileRead::READ) << "round " << round;
        Records read;
        std::string error;
        ASSERT_TRUE(decode_records(bytes.data(), bytes.size(), read, error))
            << "round " << round << ": " << error;
        ASSERT_TRUE(read.play[1].plays == 100 || read.play[1].plays == 150) << "round " << round;
      });
}
