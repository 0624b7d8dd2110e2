// The folder of saved replays: the newest kept by the start time each file records, the file just
// written never removed, and nothing that is not a replay of this game counted or touched.
#include "files/replay_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "fakes/temp_dir.h"
#include "platform/user_files.h"
#include "replay/replay_fixture.h"

namespace {

constexpr int64_t DAY = 86400;
constexpr int64_t START = 1765000000;

// Saves `count` replays dated a minute apart from `first_date` on.
std::vector<std::string> save_replays(const std::string& folder, int count, int64_t first_date,
                                      int keep) {
  Replay r = sample_replay();
  std::vector<std::string> saved;
  for (int i = 0; i < count; ++i) {
    r.date = first_date + 60 * i;
    saved.push_back(save_replay_in(folder, r, keep));
    EXPECT_FALSE(saved.back().empty()) << i;
  }
  return saved;
}

}  // namespace

TEST(ReplayFolderTest, KeepsTheNewestHundredAndNothingElseIsTouched) {
  TempDir dir;
  const std::string folder = dir.file("replays");
  ASSERT_TRUE(std::filesystem::create_directories(folder));
  dir.write_text("replays/notes.txt", "mine");
  dir.write_text("replays/best.zrp", "mine too");
  const std::vector<std::string> saved =
      save_replays(folder, REPLAYS_KEPT + 3, START, REPLAYS_KEPT);
  // Two plays in the same second get names of their own.
  Replay r = sample_replay();
  r.date = START + 60 * (REPLAYS_KEPT + 2);
  const std::string twin = save_replay_in(folder, r, REPLAYS_KEPT);
  EXPECT_NE(twin, saved.back());
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(std::filesystem::exists(saved[i])) << i;
  for (size_t i = 4; i < saved.size(); ++i) EXPECT_TRUE(std::filesystem::exists(saved[i])) << i;
  EXPECT_TRUE(dir.exists("replays/notes.txt"));
  EXPECT_TRUE(dir.exists("replays/best.zrp"));
  Replay back;
  std::string error;
  EXPECT_TRUE(read_replay_file(twin, back, error)) << error;
}

// The clock stepped back (or the time zone changed) since the folder filled up: the new play's
// name and date come before every other. It is kept, and the oldest of the others goes.
TEST(ReplayFolderTest, APlayFromBehindTheClockIsKept) {
  struct Case {
    const char* name;
    int64_t new_date;
  };
  const Case cases[] = {{"a year behind", START - 365 * DAY},
                        {"an hour behind", START - 3600},
                        {"in the same second as the oldest", START}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string folder = dir.file("replays");
    const std::vector<std::string> saved = save_replays(folder, REPLAYS_KEPT, START, REPLAYS_KEPT);
    Replay r = sample_replay();
    r.date = c.new_date;
    const std::string fresh = save_replay_in(folder, r, REPLAYS_KEPT);
    ASSERT_FALSE(fresh.empty());
    EXPECT_TRUE(std::filesystem::exists(fresh)) << "the file just written stays";
    EXPECT_FALSE(std::filesystem::exists(saved[0])) << "the oldest of the others goes";
    for (size_t i = 1; i < saved.size(); ++i) EXPECT_TRUE(std::filesystem::exists(saved[i])) << i;
    EXPECT_EQ(replays_oldest_first(folder).size(), static_cast<size_t>(REPLAYS_KEPT));
  }
}

// Replays named in one order and started in another (renamed by hand, or named in another time
// zone) are kept by their start, not their names.
TEST(ReplayFolderTest, TheNewestAreKeptByTheStartEachRecords) {
  TempDir dir;
  const std::string folder = dir.file("replays");
  ASSERT_TRUE(std::filesystem::create_directories(folder));
  Replay r = sample_replay();
  r.date = START + 10 * DAY;  // the newest play, under the name that sorts first
  dir.write("replays/00000000-000000.zrp", encode_replay(r));
  const std::vector<std::string> saved = save_replays(folder, 4, START, 3);
  EXPECT_TRUE(dir.exists("replays/00000000-000000.zrp"));
  EXPECT_FALSE(std::filesystem::exists(saved[0]));
  EXPECT_FALSE(std::filesystem::exists(saved[1]));
  EXPECT_TRUE(std::filesystem::exists(saved[2]));
  EXPECT_TRUE(std::filesystem::exists(saved[3]));
  const std::vector<std::string> order = replays_oldest_first(folder);
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order.back(), dir.file("replays/00000000-000000.zrp"));
}

// Only regular files that are this game's replays count and are removed: whatever else is named
// like one stays, and does not take a replay's place among those kept.
TEST(ReplayFolderTest, ThingsNamedLikeReplaysAreLeftAlone) {
  TempDir dir;
  const std::string folder = dir.file("replays");
  ASSERT_TRUE(std::filesystem::create_directories(folder + "/20190101-000002.zrp"));
  dir.write_text("replays/20190101-000000.zrp", "my notes, named by date");
  // A link to a replay kept elsewhere: neither the link nor its target is ours to remove.
  Replay r = sample_replay();
  r.date = START - 100 * DAY;
  dir.write("elsewhere.zrp", encode_replay(r));
  std::filesystem::create_symlink(dir.file("elsewhere.zrp"), folder + "/20190101-000001.zrp");
  // Replay-looking bytes of a format this game has never written.
  std::vector<unsigned char> future = encode_replay(r);
  future[8] = 99;
  dir.write("replays/20190101-000003.zrp", future);
  // A replay's whole header in front of a body that is damaged, and in front of a gigabyte of
  // nothing: neither reads back as a replay.
  std::vector<unsigned char> damaged = encode_replay(r);
  damaged[damaged.size() / 2] ^= 0x40;
  dir.write("replays/20190101-000004.zrp", damaged);
  const std::vector<unsigned char> whole = encode_replay(r);
  dir.write("replays/20190101-000005.zrp",
            std::vector<unsigned char>(whole.begin(), whole.begin() + CHECKPOINT_COUNT_AT));
  std::filesystem::resize_file(dir.file("replays/20190101-000005.zrp"), 1ull << 30);

  const std::vector<std::string> saved = save_replays(folder, 5, START, 3);
  EXPECT_FALSE(std::filesystem::exists(saved[0]));
  EXPECT_FALSE(std::filesystem::exists(saved[1]));
  for (int i = 2; i < 5; ++i) EXPECT_TRUE(std::filesystem::exists(saved[i])) << i;
  EXPECT_EQ(replays_oldest_first(folder), (std::vector<std::string>{saved[2], saved[3], saved[4]}));
  for (const char* kept : {"20190101-000000.zrp", "20190101-000001.zrp", "20190101-000002.zrp",
                           "20190101-000003.zrp", "20190101-000004.zrp", "20190101-000005.zrp"})
    EXPECT_TRUE(std::filesystem::exists(
        std::filesystem::symlink_status(dir.file(std::string("replays/") + kept))))
        << kept;
  EXPECT_TRUE(dir.exists("elsewhere.zrp"));
}

// A save that fails says why, and leaves the folder as it was.
TEST(ReplayFolderTest, AFailedSaveSaysWhy) {
  TempDir dir;
  Replay r = sample_replay();
  std::string why;
  // A file where the folder should be.
  dir.write_text("replays", "not a folder");
  EXPECT_TRUE(save_replay_in(dir.file("replays"), r, 3, &why).empty());
  EXPECT_NE(why.find("Not a directory"), std::string::npos) << why;

  // A full disk: the replays already there stay as they were, and none is removed.
  const std::string folder = dir.file("kept");
  const std::vector<std::string> saved = save_replays(folder, 3, START, 3);
  fail_file_writes_with(ENOSPC);
  r.date = START + DAY;
  why.clear();
  EXPECT_TRUE(save_replay_in(folder, r, 3, &why).empty());
  fail_file_writes_with(0);
  EXPECT_NE(why.find("No space left on device"), std::string::npos) << why;
  EXPECT_EQ(replays_oldest_first(folder), saved);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                          std::filesystem::directory_iterator()),
            3)
      << "no temporary file is left behind";
}

// The game saves each play through the folder's own save: the newest hundred stay, whatever the
// tests above pass as their count.
TEST(ReplayFolderTest, TheGamesOwnSaveKeepsAHundred) {
  TempDir dir;
  const std::string folder = dir.file("replays");
  const std::vector<std::string> saved = save_replays(folder, 100, START, 1000);
  Replay r = sample_replay();
  r.date = START + DAY;
  {
    ReplayFolder replays(folder);
    replays.save(Replay(r));
  }  // waits for the save
  const std::vector<std::string> kept = replays_oldest_first(folder);
  ASSERT_EQ(kept.size(), 100u);
  EXPECT_FALSE(std::filesystem::exists(saved[0])) << "the oldest goes";
  EXPECT_EQ(kept.front(), saved[1]);
}
