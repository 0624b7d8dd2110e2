// settings.toml: read at start, partly wrong files keep what is right, saved only when changed.
#include "shell/preferences.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>

#include "fakes/temp_dir.h"
#include "platform/key_codes.h"

namespace {

// A record in which every field differs from its default.
Preferences changed_preferences() {
  Preferences p;
  p.display = DisplaySettings{1280, 960, 12, -40, true, true};
  p.keys.key[ACTION_SHOT] = KEY_A;
  p.keys.key[ACTION_SLOW] = KEY_D;
  p.stick_dead_zone = 40;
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
      {"[display]\nsharp_pixels = true\ncolour = 3\n[extra]\nx = 1\n", "display.colour"},
      {"[display]\nsharp_pixels = true\n[keyboard]\nshot = \"NoSuchKey\"\n", "keyboard.shot"},
      {"[display]\nsharp_pixels = true\n[keyboard]\nshot = \"X\"\n", "two actions"},
      {"[display]\nsharp_pixels = true\n[language]\ncode = \"fr\"\n", "language.code"},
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
  }
  std::string problems;
  parse_preferences("[display]\ncolour = 3\n[extra]\nx = 1\n", problems);
  EXPECT_NE(problems.find("extra"), std::string::npos) << problems;
}

TEST_F(PreferencesFile, MissingOrDamagedFilesGiveTheDefaultsAndSaySoInOneLine) {
  const std::string missing = read();
  EXPECT_TRUE(preferences == Preferences{});
  EXPECT_EQ(lines(missing), 1u) << missing;
  EXPECT_NE(missing.find("does not exist"), std::string::npos) << missing;

  ASSERT_TRUE(save_preferences());  // makes the folder
  for (const std::string& damaged :
       {std::string("\x89PNG\r\n\x1a\n\0\0garbage", 16), std::string("[display\nfullscreen = tru"),
        std::string("[display]\nfullscreen = true\nfullscreen = false\n")}) {
    dir.write_text("zentarok/settings.toml", damaged);
    preferences = changed_preferences();
    const std::string said = read();
    EXPECT_TRUE(preferences == Preferences{});
    EXPECT_EQ(lines(said), 1u) << said;
  }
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
