/*
 * These tests check how the settings travel between the global config and a 44-byte file of eleven
 * little-endian ints, nine pad buttons followed by two volumes. Reading changes config in place
 * and judges each field by itself, so a missing file changes nothing and a bad field costs only
 * that field. Writing must replace the file whole or leave the old one, which is tested with
 * injected errors, a file size limit and a leftover temporary file. The last test goes through
 * write_settings, which finds its own path and reports a failure on stderr.
 */
#include "shared/settings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "fakes/temp_dir.h"
#include "platform/key_codes.h"
#include "platform/user_files.h"

namespace {

// A saved record in which every field differs from its default.
const ConfigData kSaved{{7, 8, 9, 10, 14, 15, 16, 17, 18}, 150, 30};

// A byte comparison is enough because the record is eleven consecutive ints with no padding
// between them.
bool same(const ConfigData& a, const ConfigData& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Encodes with the game's own encoder, giving a valid 44-byte image that tests can then damage.
std::vector<unsigned char> bytes_of(const ConfigData& data) {
  std::vector<unsigned char> out(CONFIG_FILE_SIZE);
  encode_settings(data, out.data());
  return out;
}

// Writes the lowest byte first: 1000 becomes E8 03 00 00, and -1 becomes four FF bytes.
void put_le32(std::vector<unsigned char>& bytes, int offset, int32_t v) {
  for (int b = 0; b < 4; ++b) bytes[offset + b] = static_cast<unsigned char>(v >> (8 * b));
}

// Gives each test its own empty folder and puts the global config back to the defaults, since a
// test before it may have changed it.
class SettingsTest : public ::testing::Test {
 protected:
  // Must stay declared before file, whose initialiser uses it; members are initialised in order of
  // declaration.
  TempDir dir;
  std::string file = dir.file(CONFIG_FILE_NAME);
  void SetUp() override { config = config_defaults(); }
  // Nothing of a write is left beside the file, whatever its temporary file was called.
  bool only_the_file() const {
    // Compared as a whole list, so both a leftover beside the file and the absence of the file
    // itself fail.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      names.push_back(entry.path().filename().string());
    return names == std::vector<std::string>{CONFIG_FILE_NAME};
  }
};

}  // namespace

TEST_F(SettingsTest, MissingFileKeepsWhatIsInEffect) {
  read_settings_from(file.c_str());
  EXPECT_EQ(config.pad.shot, 4);
  EXPECT_EQ(config.pad.bomb, 5);
  EXPECT_EQ(config.pad.slow, 8);
  EXPECT_EQ(config.pad.pause, 13);
  EXPECT_EQ(config.bgm_volume, 200);
  EXPECT_EQ(config.se_volume, 200);

  // 20 is not the default, so this tells keeping the current value apart from falling back to the
  // default of 4.
  config.pad.shot = 20;
  read_settings_from(file.c_str());
  EXPECT_EQ(config.pad.shot, 20);
}

TEST_F(SettingsTest, WrittenFileIsTheLittleEndianRecordAndReadsBack) {
  config = kSaved;
  write_settings_to(file.c_str());
  const std::vector<unsigned char> written = dir.read(CONFIG_FILE_NAME);
  ASSERT_EQ(written.size(), 44u);
  // The volumes are the tenth and eleventh ints, at offsets 36 and 40, each with its low byte
  // first.
  const std::vector<unsigned char> music_then_effects = {150, 0, 0, 0, 30, 0, 0, 0};
  EXPECT_EQ(std::vector<unsigned char>(written.begin() + 36, written.end()), music_then_effects);
  // Offset 16 is the fifth int and 28 the eighth; both values fit in the low byte.
  EXPECT_EQ(written[16], 14);  // shot
  EXPECT_EQ(written[28], 17);  // pause
  EXPECT_TRUE(only_the_file());

  // The defaults are put back first, so that a match with the saved record can only come from the
  // file.
  config = config_defaults();
  read_settings_from(file.c_str());
  EXPECT_TRUE(same(config, kSaved));
}

// Each case starts from a valid record, alters at most one field, cuts the file to a length, and
// names the whole config expected after reading it.
TEST_F(SettingsTest, DamagedFilesFallBackFieldByField) {
  struct Case {
    const char* name;
    size_t length;     // bytes of the saved record kept
    int field_offset;  // -1: no field altered
    int32_t value;
    ConfigData expected;
  };
  const ConfigData d = config_defaults();
  // Ten bytes hold left (0 to 3) and up (4 to 7) whole, but only two bytes of the third field, so
  // everything from there on takes its default.
  ConfigData only_left_up = d;
  only_left_up.pad.left = 7;
  only_left_up.pad.up = 8;
  // Builds the expected config with one field replaced: offset 16 gives index 4, the shot button.
  // The value passed is what reading should yield, not what the file holds.
  auto saved_with = [&](int offset, int32_t v) {
    ConfigData c = kSaved;
    int* fields = &c.pad.left;  // eleven consecutive ints
    fields[offset / 4] = v;
    return c;
  };
  // At 43 bytes only the last byte of the effect volume is gone, and that alone sends the field to
  // its default of 200.
  ConfigData no_se = kSaved;
  no_se.se_volume = 200;
  // Several cases sit at the edge of what is accepted: bit 27 is kept and 28 refused, and volume
  // 155 is refused although the record's own 150 is accepted. A refused value becomes the default
  // and is not clamped to the nearest good one.
  const Case cases[] = {
      {"empty", 0, -1, 0, d},
      {"10 bytes", 10, -1, 0, only_left_up},
      {"43 bytes", 43, -1, 0, no_se},
      {"shot bit 99", 44, 16, 99, saved_with(16, 4)},
      {"pause bit -1", 44, 28, -1, saved_with(28, 13)},
      {"left bit 28", 44, 0, 28, saved_with(0, 1)},
      {"spare bit far negative", 44, 32, INT32_MIN, saved_with(32, 6)},
      {"slow bit 27 is fine", 44, 24, 27, saved_with(24, 27)},
      {"music volume 1000", 44, 36, 1000, saved_with(36, 200)},
      {"effect volume -5", 44, 40, -5, saved_with(40, 200)},
      {"music volume 155", 44, 36, 155, saved_with(36, 200)},
      {"effect volume 0 is fine", 44, 40, 0, saved_with(40, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<unsigned char> bytes = bytes_of(kSaved);
    // The field is altered while the record is still whole; the cut comes afterwards, so the
    // offset is always inside the buffer.
    if (c.field_offset >= 0) put_le32(bytes, c.field_offset, c.value);
    bytes.resize(c.length);
    dir.write(CONFIG_FILE_NAME, bytes);
    config = config_defaults();
    read_settings_from(file.c_str());
    EXPECT_TRUE(same(config, c.expected));
    EXPECT_TRUE(config.pad.shot >= 0 && config.pad.shot < PAD_BITS);
  }
}

TEST_F(SettingsTest, ExtraBytesAfterTheRecordAreIgnored) {
  std::vector<unsigned char> bytes = bytes_of(kSaved);
  // Sixteen bytes of FF follow the record; read as fields they would be -1, so any use of them
  // would show.
  bytes.resize(60, 0xFF);
  dir.write(CONFIG_FILE_NAME, bytes);
  read_settings_from(file.c_str());
  EXPECT_TRUE(same(config, kSaved));
}

TEST_F(SettingsTest, FailedWriteKeepsOldFileAndSettings) {
  config = kSaved;
  write_settings_to(file.c_str());
  const std::vector<unsigned char> old_file = dir.read(CONFIG_FILE_NAME);

  // Differs from the file in one volume, so the old file and the settings in force can be told
  // apart after the failure.
  ConfigData changed = kSaved;
  changed.bgm_volume = 40;
  config = changed;
  // The disk fails part way through.
  fail_file_writes_with(EIO);
  std::string why;
  // A failure is both returned and explained through the optional second argument, which carries
  // the system's error text.
  EXPECT_FALSE(write_settings_to(file.c_str(), &why));
  // The injected error stays in force until it is set to 0, so it is lifted before anything else
  // is written.
  fail_file_writes_with(0);
  EXPECT_NE(why.find("Input/output error"), std::string::npos) << why;
  EXPECT_EQ(dir.read(CONFIG_FILE_NAME), old_file);
  EXPECT_TRUE(same(config, changed));

  // A directory that does not exist: nothing is created.
  const std::string nowhere = dir.file("missing/configdata.dat");
  // This call does not make missing parent folders: it fails, and the folder must still be absent
  // afterwards.
  EXPECT_FALSE(write_settings_to(nowhere.c_str(), &why));
  EXPECT_NE(why.find("No such file or directory"), std::string::npos) << why;
  EXPECT_FALSE(dir.exists("missing"));
  EXPECT_TRUE(same(config, changed));
}

TEST_F(SettingsTest, FullDiskDuringWriteLeavesOldFileWhole) {
  config = kSaved;
  write_settings_to(file.c_str());
  const std::vector<unsigned char> old_file = dir.read(CONFIG_FILE_NAME);

  // The size limit applies to a whole process and cannot be raised again without privilege once
  // the hard limit is lowered, so a child takes it.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Room for only part of the record, as on a nearly full disk.
    signal(SIGXFSZ, SIG_IGN);
    // Ten bytes are fewer than the 44 needed. With SIGXFSZ ignored, going past the limit makes the
    // write fail instead of killing the child.
    const rlimit limit{10, 10};
    setrlimit(RLIMIT_FSIZE, &limit);
    config.se_volume = 0;
    write_settings_to(file.c_str());
    // Ends the child without running destructors or exit handlers, so it neither deletes the
    // folder the parent still checks nor goes on with the tests.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(dir.read(CONFIG_FILE_NAME), old_file);
  EXPECT_TRUE(only_the_file());
}

TEST_F(SettingsTest, LeftoverOfAWriteInterruptedBeforeTheRename) {
  config = kSaved;
  write_settings_to(file.c_str());
  // What a crash between writing the temporary file and renaming it leaves behind.
  dir.write(std::string(CONFIG_FILE_NAME) + ".tmp", {1, 2, 3});

  // Reading must take the real file and pay no heed to the three bytes beside it.
  config = config_defaults();
  read_settings_from(file.c_str());
  EXPECT_TRUE(same(config, kSaved));

  // A save must also succeed with the leftover in place, and the result must be a full record.
  config.se_volume = 90;
  write_settings_to(file.c_str());
  config = config_defaults();
  read_settings_from(file.c_str());
  EXPECT_EQ(config.se_volume, 90);
  EXPECT_EQ(dir.read(CONFIG_FILE_NAME).size(), 44u);
}

// The game's own save of the settings, in the player's data folder: when it fails, one line on
// stderr says what and why, the old file stays whole, and the settings stay in force.
TEST_F(SettingsTest, AFailedSaveSaysWhyInOneLine) {
  // break_it gets the data folder after a good save and spoils the next one; says is the system's
  // error text expected in the message, and an empty one skips the case.
  struct Case {
    const char* name;
    std::function<void(const std::string& data)> break_it;
    const char* says;
  };
  const Case cases[] = {
      {"a file in place of the data folder",
       [](const std::string& data) {
         // With a plain file where the folder was, the path to the settings leads through
         // something that is not a directory.
         std::filesystem::remove_all(data);
         std::ofstream(data) << "not a folder";
       },
       "Not a directory"},
      {"a full disk", [](const std::string&) { fail_file_writes_with(ENOSPC); },
       "No space left on device"},
      {"a read-only folder",
       [](const std::string& data) {
         if (geteuid() == 0) return;  // permissions do not stop root; the seam stands in below
         chmod(data.c_str(), 0555);
       },
       geteuid() == 0 ? "" : "Permission denied"},
      {"a read-only file system", [](const std::string&) { fail_file_writes_with(EROFS); },
       "Read-only file system"},
  };
  // The variable belongs to the whole process, so its former value is kept, and an unset one is
  // remembered as unset so it is not later restored as empty.
  const char* xdg = getenv("XDG_DATA_HOME");
  const std::string xdg_before = xdg != nullptr ? xdg : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.says[0] == '\0') continue;
    TempDir home;
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    // Called after the variable is set, so that write_settings saves under this home. The zentarok
    // folder does not exist yet and is made on the way.
    locate_settings(false);
    const std::string data = home.file("zentarok");
    config = kSaved;
    write_settings();
    const std::vector<unsigned char> saved = home.read("zentarok/configdata.dat");
    ASSERT_EQ(saved.size(), 44u);

    c.break_it(data);
    config.bgm_volume = 40;
    testing::internal::CaptureStderr();
    write_settings();
    const std::string said = testing::internal::GetCapturedStderr();
    // Everything changed for the case is undone before the checks: the injected error, the
    // folder's mode, the variable and the settings' location. Otherwise the next case would
    // inherit it.
    fail_file_writes_with(0);
    chmod(data.c_str(), 0755);
    if (xdg != nullptr)
      setenv("XDG_DATA_HOME", xdg_before.c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
    locate_settings(true);

    EXPECT_NE(said.find("the settings could not be saved"), std::string::npos) << said;
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
    // The first newline is also the last character, so the message is a single finished line.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
    EXPECT_EQ(config.bgm_volume, 40) << "the game goes on with the new settings";
    // In the first case a plain file has taken the folder's place, and the old settings went with
    // the folder.
    if (std::filesystem::is_directory(data)) {
      EXPECT_EQ(home.read("zentarok/configdata.dat"), saved) << "the old file stays whole";
    }
  }
}
