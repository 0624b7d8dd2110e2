// settings.toml: read at start, partly wrong files keep what is right, saved only when changed.
#include "shared/preferences.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "fakes/temp_dir.h"
#include "platform/key_codes.h"
#include "platform/user_files.h"

namespace {

// A record in which every field differs from its default.
Preferences changed_preferences() {
  Preferences p;
  p.display = DisplaySettings{1280, 960, 12, -40, true, true};
  p.keys.key[ACTION_SHOT] = KEY_A;
  p.keys.key[ACTION_SLOW] = KEY_D;
  p.stick_dead_zone = 40;
  p.show_frame_rate = false;
  p.readability = Readability{true, 45, true, true};
  p.language_chosen = true;
  p.language = Language::JAPANESE;
  return p;
}

class PreferencesFile : public ::testing::Test {
 protected:
  TempDir dir;
  void SetUp() override {
    setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    locate_preferences(false);
    preferences = Preferences{};
  }
  void TearDown() override {
    unsetenv("XDG_CONFIG_HOME");
    set_preferences_path("");
  }
  std::string path() const { return dir.path() + "/zentarok/settings.toml"; }
  // Reads the file as the game does at start; returns what it said on stderr.
  std::string read() {
    testing::internal::CaptureStderr();
    read_preferences();
    return testing::internal::GetCapturedStderr();
  }
};

size_t lines(const std::string& text) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(PreferencesText, WhatIsWrittenReadsBackTheSameWithoutComplaint) {
  const Preferences saved = changed_preferences();
  std::string problems = "not cleared";
  EXPECT_TRUE(parse_preferences(format_preferences(saved), problems) == saved);
  EXPECT_EQ(problems, "");
  // The defaults leave the window's size and place unset, and read back unset.
  EXPECT_TRUE(parse_preferences(format_preferences(Preferences{}), problems) == Preferences{});
  EXPECT_EQ(problems, "");
}

TEST(PreferencesText, WrongValuesKeepTheirDefaultsAndEveryOtherValueIsRead) {
  struct Case {
    const char* text;
    const char* named;  // what the complaint must mention
  };
  const Case cases[] = {
      {"[display]\nwindow_width = 99999\nwindow_height = 960\nsharp_pixels = true\n",
       "display.window_width"},
      {"[display]\nfullscreen = \"yes\"\nsharp_pixels = true\n", "display.fullscreen"},
      {"[display]\nsharp_pixels = true\n[joypad]\nstick_dead_zone = 200\n",
       "joypad.stick_dead_zone"},
      {"[display]\nsharp_pixels = true\n[keyboard]\nshot = \"NoSuchKey\"\n", "keyboard.shot"},
      {"[display]\nsharp_pixels = true\n[keyboard]\nshot = \"X\"\n", "two actions"},
      {"[display]\nsharp_pixels = true\n[language]\ncode = \"fr\"\n", "language.code"},
      {"[display]\nsharp_pixels = true\nbackground_dim = 80\n", "display.background_dim"},
      {"[display]\nsharp_pixels = true\nbackground_dim = -5\n", "display.background_dim"},
      {"[display]\nsharp_pixels = true\noutline_bullets = 1\n", "display.outline_bullets"},
  };
  for (const Case& c : cases) {
    std::string problems;
    const Preferences p = parse_preferences(c.text, problems);
    EXPECT_NE(problems.find(c.named), std::string::npos) << c.text << " -> " << problems;
    EXPECT_TRUE(p.display.sharp_pixels) << c.text;  // the good value beside the bad one
    EXPECT_FALSE(p.display.fullscreen) << c.text;
    EXPECT_EQ(p.display.window_w, 0) << c.text;
    EXPECT_TRUE(p.keys == default_key_layout()) << c.text;
    EXPECT_EQ(p.stick_dead_zone, DEAD_ZONE_DEFAULT) << c.text;
    EXPECT_FALSE(p.language_chosen) << c.text;
    EXPECT_TRUE(p.readability == Readability{}) << c.text;
  }
  // A dim between steps is read as the step below it, as the page would have set it.
  std::string problems;
  EXPECT_EQ(
      parse_preferences("[display]\nbackground_dim = 33\n", problems).readability.background_dim,
      30);
  EXPECT_EQ(problems, "");
}

// What TOML cannot take costs only what it touches: a line it cannot read, a key or a section
// given twice, a broken section header. Everything else is read as the file gives it, and each
// thing left out is named in words fit for a terminal.
TEST(PreferencesText, ADamagedLineOrARepeatCostsOnlyWhatItTouches) {
  // Around each damage: fullscreen on, shot on A, slow on D, a dead zone of 40.
  const std::string before = "[display]\nfullscreen = true\n";
  const std::string keys = "[keyboard]\nshot = \"A\"\nslow = \"D\"\n";
  const std::string stick = "[joypad]\nstick_dead_zone = 40\n";
  struct Case {
    const char* what;
    std::string text;
    bool sharp;         // display.sharp_pixels as read
    bool keys_read;     // the keyboard section as read
    const char* named;  // what the complaint must mention ("" for none)
  };
  const Case cases[] = {
      {"a line that is not TOML", before + "this is not toml\nsharp_pixels = true\n" + keys + stick,
       true, true, "line 3"},
      {"a key given twice: the first stands",
       before + "sharp_pixels = true\nsharp_pixels = false\n" + keys + stick, true, true, "line 4"},
      {"a section given twice: one section",
       before + keys + "[display]\nsharp_pixels = true\n" + stick, true, true, ""},
      {"a section given twice with a key in both",
       before + keys + "[display]\nfullscreen = false\nsharp_pixels = true\n" + stick, true, true,
       "display.fullscreen a second time"},
      {"a broken section header: what is under it goes with it",
       before + "[keyboard\nshot = \"A\"\n" + stick, false, false, "line 3"},
      {"a value cut short", before + "sharp_pixels = tru\n" + keys + stick, false, true, "line 3"},
      {"an array never closed, at the end", before + keys + stick + "[future]\nlist = [1,\n2,\n",
       false, true, "line 10"},
      {"terminal escapes in a broken line", before + "\x1b]0;PWNED\x07\x1b[2J = 1\n" + keys + stick,
       false, true, "line 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string problems;
    const Preferences p = parse_preferences(c.text, problems);
    EXPECT_TRUE(p.display.fullscreen);
    EXPECT_EQ(p.display.sharp_pixels, c.sharp);
    EXPECT_EQ(p.keys.key[ACTION_SHOT] == KEY_A && p.keys.key[ACTION_SLOW] == KEY_D, c.keys_read);
    EXPECT_EQ(p.stick_dead_zone, 40);
    if (c.named[0] == '\0') {
      EXPECT_EQ(problems, "");
    } else {
      EXPECT_NE(problems.find(c.named), std::string::npos) << problems;
    }
    EXPECT_TRUE(std::none_of(problems.begin(), problems.end(), [](char ch) {
      return static_cast<unsigned char>(ch) < 0x20;
    })) << problems;
  }
  // The keyboard: only the actions that collide go back to their own keys.
  std::string problems;
  const Preferences p =
      parse_preferences("[keyboard]\nshot = \"X\"\nslow = \"D\"\npause = \"Q\"\n", problems);
  KeyLayout expected = default_key_layout();
  expected.key[ACTION_SLOW] = KEY_D;
  expected.key[ACTION_PAUSE] = KEY_Q;
  EXPECT_TRUE(p.keys == expected);
  EXPECT_NE(problems.find("keyboard.shot and keyboard.bomb"), std::string::npos) << problems;
}

// A newer version's entries are no fault: they are named, and every save writes them back as
// they were beside what this version writes.
TEST(PreferencesText, EntriesThisVersionDoesNotKnowAreKeptWhenTheFileIsRewritten) {
  const std::string newer =
      "version_seen = 3\n"
      "[display]\nfullscreen = true\ncolour = 3\nvsync = \"adaptive\"\n"
      "[display.crt]\nscanlines = [1, 2, 3]\n"
      "[keyboard]\nshot = \"A\"\nzoom = \"Q\"\n"
      "[network]\nhost = \"example\"\nport = 7000\n";
  std::string problems, unknown;
  Preferences p = parse_preferences(newer, problems, &unknown);
  EXPECT_EQ(problems, "");
  for (const char* name : {"version_seen", "display.colour", "display.vsync", "display.crt",
                           "keyboard.zoom", "network"})
    EXPECT_NE(unknown.find(name), std::string::npos) << name << " in " << unknown;
  EXPECT_TRUE(p.display.fullscreen);

  p.display.fullscreen = false;
  p.keys.key[ACTION_SHOT] = KEY_S;
  const std::string written = format_preferences(p, newer);
  std::string again_unknown;
  const Preferences again = parse_preferences(written, problems, &again_unknown);
  EXPECT_EQ(problems, "") << written;
  EXPECT_TRUE(again == p) << written;
  EXPECT_EQ(again_unknown, unknown) << written;
  for (const char* line :
       {"version_seen = 3", "colour = 3", "vsync = \"adaptive\"", "scanlines = [ 1, 2, 3 ]",
        "zoom = \"Q\"", "[network]", "host = \"example\"", "port = 7000", "fullscreen = false",
        "shot = \"S\""})
    EXPECT_NE(written.find(line), std::string::npos) << line << " in\n" << written;
  // Nothing of an earlier file is kept that this version writes itself.
  EXPECT_EQ(written.find("fullscreen = true"), std::string::npos) << written;
  EXPECT_EQ(written.find("shot = \"A\""), std::string::npos) << written;
}

TEST_F(PreferencesFile, MissingOrDamagedFilesGiveTheDefaultsAndSaySoInOneLine) {
  const std::string missing = read();
  EXPECT_TRUE(preferences == Preferences{});
  EXPECT_EQ(lines(missing), 1u) << missing;
  EXPECT_NE(missing.find("does not exist"), std::string::npos) << missing;

  ASSERT_TRUE(save_preferences());  // makes the folder
  for (const std::string& damaged :
       {std::string("\x89PNG\r\n\x1a\n\0\0garbage", 16), std::string("[display\nfullscreen = tru"),
        std::string(70000, 'x')}) {
    dir.write_text("zentarok/settings.toml", damaged);
    preferences = changed_preferences();
    const std::string said = read();
    EXPECT_TRUE(preferences == Preferences{});
    EXPECT_EQ(lines(said), 1u) << said;
  }
}

// A file with anything wrong in it is kept aside before the first save writes over it, each under
// a name of its own; a sound file never is.
TEST_F(PreferencesFile, ADamagedFileIsKeptAsideBeforeItIsWrittenOver) {
  ASSERT_TRUE(make_directories(dir.path() + "/zentarok"));
  const std::string first = "[display]\nfullscreen = true\nfullscreen = false\n";
  const std::string second = "[joypad]\nstick_dead_zone = 200\n";
  const auto text_of = [&](const std::string& name) {
    const std::vector<unsigned char> bytes = dir.read("zentarok/" + name);
    return std::string(bytes.begin(), bytes.end());
  };
  for (const std::string& damaged : {first, second}) {
    dir.write_text("zentarok/settings.toml", damaged);
    read();
    EXPECT_EQ(text_of("settings.toml"), damaged) << "reading writes nothing";
    preferences.display.sharp_pixels = !preferences.display.sharp_pixels;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(save_preferences());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("kept as"), std::string::npos) << said;
    EXPECT_NE(text_of("settings.toml"), damaged);
    // Saved once aside: later saves only write the file.
    preferences.display.sharp_pixels = !preferences.display.sharp_pixels;
    ASSERT_TRUE(save_preferences());
  }
  EXPECT_EQ(text_of("settings.toml.damaged"), first);
  EXPECT_EQ(text_of("settings.toml.damaged-2"), second);
  EXPECT_FALSE(dir.exists("zentarok/settings.toml.damaged-3"));

  const std::string sound = format_preferences(changed_preferences());
  dir.write_text("zentarok/settings.toml", sound);
  EXPECT_EQ(read(), "");
  preferences.stick_dead_zone = DEAD_ZONE_MAX;
  ASSERT_TRUE(save_preferences());
  EXPECT_FALSE(dir.exists("zentarok/settings.toml.damaged-3"));
}

// A named pipe as the file is refused at once, whatever it would deliver: a start never waits on
// one, and nothing it says is taken for the player's settings.
TEST_F(PreferencesFile, ANamedPipeAsTheFileIsRefusedAtOnce) {
  ASSERT_TRUE(make_directories(dir.path() + "/zentarok"));
  ASSERT_EQ(mkfifo(path().c_str(), 0644), 0);
  const int writer = open(path().c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(write(writer, "[display]\nfullscreen = true\n", 28), 28);
  const std::string said = read();
  close(writer);
  EXPECT_TRUE(preferences == Preferences{});
  EXPECT_NE(said.find("is not a regular file"), std::string::npos) << said;
  EXPECT_EQ(lines(said), 1u) << said;
}

TEST_F(PreferencesFile, SavedOnlyWhenChangedAndReadBackAtTheNextStart) {
  preferences = changed_preferences();
  ASSERT_TRUE(save_preferences());
  preferences = Preferences{};
  EXPECT_EQ(read(), "");
  EXPECT_TRUE(preferences == changed_preferences());

  // Nothing changed: the file is not written again (a removed file stays removed).
  ASSERT_EQ(remove(path().c_str()), 0);
  EXPECT_TRUE(save_preferences());
  EXPECT_FALSE(dir.exists("zentarok/settings.toml"));
  preferences.display.fullscreen = false;
  EXPECT_TRUE(save_preferences());
  EXPECT_TRUE(dir.exists("zentarok/settings.toml"));
}

TEST_F(PreferencesFile, AnUnwritableFolderSaysWhyAndTheGameGoesOn) {
  // A file where the folder should be: no folder can be made there, whoever runs the test.
  dir.write_text("zentarok", "in the way");
  preferences = changed_preferences();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(save_preferences());
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(lines(said), 1u) << said;
  EXPECT_NE(said.find("could not be saved"), std::string::npos) << said;
  EXPECT_TRUE(preferences == changed_preferences());
}

TEST_F(PreferencesFile, AGameInItsOwnFolderKeepsTheFileThere) {
  locate_preferences(true);
  EXPECT_EQ(preferences_path(), "./settings.toml");
  const char* home = getenv("HOME");
  const std::string kept = home != nullptr ? home : "";
  setenv("HOME", "", 1);
  unsetenv("XDG_CONFIG_HOME");
  locate_preferences(false);
  EXPECT_EQ(preferences_path(), "");
  EXPECT_FALSE(save_preferences());
  setenv("HOME", kept.c_str(), 1);
}

}  // namespace
