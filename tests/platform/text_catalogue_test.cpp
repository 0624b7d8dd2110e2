/*
 * Checks the way from locale variables or a language code to a Language, from there to a catalogue
 * on disk, and at last to the words tr() gives. The tests of shown words use the catalogues of the
 * build, while those of damage compose a small file in memory with make_mo and spoil it. Tests
 * that switch the language share the program's current language and catalogue folders, so they run
 * under LanguageTest, which sets the folders before each and forgets the language afterwards.
 */
#include "platform/text_catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "fakes/language.h"
#include "fakes/temp_dir.h"
#include "platform/user_files.h"

namespace {

const std::string kLocale = built_catalogue_folder();

// Reads and parses the file directly, without touching the current language, so two catalogues can
// be held side by side. The checks are EXPECT because ASSERT can't be used in a function that
// returns a value; after a failure the caller still gets a catalogue.
MessageCatalogue read_built(Language language) {
  std::vector<unsigned char> bytes;
  const std::string path = kLocale + "/" + language_code(language) + "/LC_MESSAGES/zentarok.mo";
  EXPECT_EQ(read_whole_file(path, MessageCatalogue::MAX_FILE_SIZE, bytes), FileRead::READ) << path;
  MessageCatalogue catalogue;
  EXPECT_TRUE(catalogue.parse(bytes)) << path;
  return catalogue;
}

// The printf conversions of a format, in order ("%d", "%.1f", ...); "%%" is no conversion.
std::vector<std::string> conversions(const char* format) {
  std::vector<std::string> found;
  for (const char* p = format; *p != '\0'; ++p) {
    if (*p != '%') continue;
    if (p[1] == '%') {
      ++p;
      continue;
    }
    // strcspn counts the flags, width and precision before the conversion letter, and 2 adds the
    // '%' and the letter: "%.1f" gives 2 + 2 = 4. The step below stops on the letter, as the loop
    // itself moves past it.
    const size_t length = strcspn(p + 1, "diouxXeEfFgGcsp") + 2;
    found.emplace_back(p, length);
    p += length - 1;
  }
  return found;
}

// A compiled catalogue as msgfmt lays it out (little-endian, no hash table), built here so that
// each damaged variant differs from a sound one in exactly one place.
struct MoEntry {
  std::string msgid, text;
};
std::vector<unsigned char> make_mo(const std::vector<MoEntry>& entries) {
  // The header is seven words, 28 bytes, and each table has 8 bytes an entry. With one entry the
  // originals are at 28, the translations at 36 and the strings at 44.
  const uint32_t n = static_cast<uint32_t>(entries.size());
  const uint32_t originals = 28, translations = originals + 8 * n;
  std::vector<uint32_t> words = {0x950412de, 0, n, originals, translations, 0, 0};
  std::string strings;
  uint32_t at = translations + 8 * n;
  std::vector<uint32_t> table_o, table_t;
  for (const MoEntry& e : entries) {
    // The length leaves out the closing NUL but the next offset counts it: "Are you sure?" is
    // stored as 13 at 44, and its translation begins at 58.
    table_o.insert(table_o.end(), {static_cast<uint32_t>(e.msgid.size()), at});
    strings += e.msgid + '\0';
    at += static_cast<uint32_t>(e.msgid.size()) + 1;
  }
  for (const MoEntry& e : entries) {
    table_t.insert(table_t.end(), {static_cast<uint32_t>(e.text.size()), at});
    strings += e.text + '\0';
    at += static_cast<uint32_t>(e.text.size()) + 1;
  }
  words.insert(words.end(), table_o.begin(), table_o.end());
  words.insert(words.end(), table_t.begin(), table_t.end());
  std::vector<unsigned char> bytes(words.size() * 4);
  memcpy(bytes.data(), words.data(), bytes.size());
  bytes.insert(bytes.end(), strings.begin(), strings.end());
  return bytes;
}

// Overwrites one word in the machine's own byte order, as make_mo writes them; at + 4 must not
// pass the end of bytes.
void put_word(std::vector<unsigned char>& bytes, size_t at, uint32_t v) {
  memcpy(bytes.data() + at, &v, 4);
}

class LanguageTest : public ::testing::Test {
 protected:
  // Set anew before every test, so a test may point the folders elsewhere without putting them
  // back.
  void SetUp() override { set_catalogue_folders({kLocale}); }
  void TearDown() override { forget_language(); }
};

}  // namespace

// An empty variable counts as unset: "" then "ja_JP.UTF-8" gives Japanese whatever LANG says. One
// that is set decides even if it names another language, so en_GB in LC_ALL wins over two Japanese
// ones.
TEST(LanguageChoice, FollowsTheFirstLocaleVariableThatIsSet) {
  struct Case {
    const char *lc_all, *lc_messages, *lang;
    Language expected;
  } cases[] = {
      {nullptr, nullptr, "ja_JP.UTF-8", Language::JAPANESE},
      {nullptr, nullptr, "ja_JP.eucJP", Language::JAPANESE},
      {nullptr, nullptr, "ja", Language::JAPANESE},
      {nullptr, nullptr, "en_US.UTF-8", Language::ENGLISH},
      {nullptr, nullptr, "C", Language::ENGLISH},
      {nullptr, nullptr, "C.UTF-8", Language::ENGLISH},
      {nullptr, nullptr, "POSIX", Language::ENGLISH},
      {nullptr, nullptr, "", Language::ENGLISH},
      {nullptr, nullptr, nullptr, Language::ENGLISH},
      {nullptr, nullptr, "jav_ID.UTF-8", Language::ENGLISH},  // Javanese is not Japanese
      {"en_GB.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", Language::ENGLISH},
      {"", "ja_JP.UTF-8", "en_US.UTF-8", Language::JAPANESE},
      {nullptr, "", "ja_JP.UTF-8", Language::JAPANESE},
      {"ja_JP.UTF-8", "C", "C", Language::JAPANESE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(language_from_locale(c.lc_all, c.lc_messages, c.lang), c.expected)
        << (c.lc_all ? c.lc_all : "-") << " / " << (c.lc_messages ? c.lc_messages : "-") << " / "
        << (c.lang ? c.lang : "-");
  }
}

TEST(LanguageChoice, CodesReadBackAndNothingElseIsALanguage) {
  for (Language l : {Language::JAPANESE, Language::ENGLISH}) {
    // Starts as a different language, so the comparison passes only if the call really stores its
    // result.
    Language read = next_language(l);
    ASSERT_TRUE(language_from_code(language_code(l), read));
    EXPECT_EQ(read, l);
  }
  EXPECT_STREQ(language_code(Language::JAPANESE), "ja");
  EXPECT_STREQ(language_code(Language::ENGLISH), "en");
  EXPECT_STREQ(language_own_name(Language::JAPANESE), "日本語");
  EXPECT_EQ(language_codes_listed(), "\"ja\" or \"en\"");
  Language untouched = Language::JAPANESE;
  for (const char* bad : {"", "JA", "english", "ja_JP", "e", static_cast<const char*>(nullptr)}) {
    EXPECT_FALSE(language_from_code(bad, untouched)) << (bad ? bad : "null");
    EXPECT_EQ(untouched, Language::JAPANESE);
  }
}

// The Language option steps through every language and comes back to the first.
TEST(LanguageChoice, TheNextLanguageVisitsEachOnce) {
  Language l = Language::JAPANESE;
  std::vector<Language> seen;
  for (size_t k = 0; k < std::size(LANGUAGES); ++k) {
    seen.push_back(l);
    l = next_language(l);
  }
  EXPECT_EQ(l, Language::JAPANESE);
  EXPECT_EQ(seen, (std::vector<Language>{Language::JAPANESE, Language::ENGLISH}));
}

// The Japanese the game showed before its words came from a catalogue, byte for byte.
TEST_F(LanguageTest, JapaneseIsTheGamesOwnTextByteForByte) {
  const struct {
    const char *msgid, *japanese;
  } words[] = {
      {"Are you sure?", "本当に？"},
      {"Shot: %s", "ショットボタン：%s"},
      {"Bomb: %s", "ボムボタン：%s"},
      {"Slow movement: %s", "低速移動ボタン：%s"},
      {"Pause: %s", "一時停止ボタン：%s"},
      {"%d %%", "%d ％"},
      {"↑↓: choose   ←→: adjust", "↑↓：選択　←→：調整"},
      {"Trial edition  Ver:%s", "体験版　Ver:%s"},
      {"HP:%d", "HP:%d"},
      {"Power:", "Power:"},
      {"Graze:%d/%d", "Graze:%d/%d"},
      {"FPS:%.1f", "FPS:%.1f"},
      {"♪:Violet Starwind", "♪:Violet Starwind"},
      {"♪:Eclipse Crown", "♪:Eclipse Crown"},
  };
  ASSERT_TRUE(set_language(Language::JAPANESE));
  EXPECT_EQ(current_language(), Language::JAPANESE);
  for (const auto& w : words) EXPECT_STREQ(tr(w.msgid), w.japanese) << w.msgid;
  // Switching forgets what was looked up in the other language.
  ASSERT_TRUE(set_language(Language::ENGLISH));
  EXPECT_STREQ(tr("Are you sure?"), "Are you sure?");
  EXPECT_STREQ(tr("%d %%"), "%d %%");
  ASSERT_TRUE(set_language(Language::JAPANESE));
  EXPECT_STREQ(tr("Are you sure?"), "本当に？");
}

TEST_F(LanguageTest, BothCataloguesHoldTheSameWordsWithTheSameArgumentsInOrder) {
  const MessageCatalogue ja = read_built(Language::JAPANESE);
  const MessageCatalogue en = read_built(Language::ENGLISH);
  ASSERT_FALSE(ja.entries().empty());
  ASSERT_EQ(ja.entries().size(), en.entries().size());
  for (size_t i = 0; i < ja.entries().size(); ++i) {
    // Entries are sorted by msgid, so equal catalogues agree index by index.
    const char* msgid = ja.entries()[i].first;
    EXPECT_STREQ(en.entries()[i].first, msgid);
    for (const MessageCatalogue* c : {&ja, &en}) {
      const char* text = c->find(msgid);
      ASSERT_NE(text, nullptr) << msgid;
      EXPECT_NE(text[0], '\0') << msgid;
      // printf takes its arguments by position, so a translation that swaps or changes a
      // conversion would read the wrong argument. "%d ％" still matches "%d %%": the wide sign is
      // not an ASCII '%', and both yield just "%d".
      EXPECT_EQ(conversions(text), conversions(msgid)) << msgid << " -> " << text;
    }
  }
}

TEST_F(LanguageTest, AMissingCatalogueSaysSoOnceAndLeavesTheEnglish) {
  TempDir empty;
  set_catalogue_folders({empty.path(), empty.file("nowhere")});
  testing::internal::CaptureStderr();
  EXPECT_FALSE(set_language(Language::JAPANESE));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find(empty.path()), std::string::npos) << said;
  // The first line break must also be the last character.
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
  EXPECT_STREQ(tr("Are you sure?"), "Are you sure?");
}

TEST_F(LanguageTest, ADamagedCatalogueIsRefusedAndLeavesTheEnglish) {
  TempDir folder;
  std::filesystem::create_directories(folder.file("ja/LC_MESSAGES"));
  std::vector<unsigned char> bytes = make_mo({{"Are you sure?", "本当に？"}});
  bytes.resize(bytes.size() - 3);  // the last string loses its end
  folder.write("ja/LC_MESSAGES/zentarok.mo", bytes);
  // The second folder holds a sound Japanese catalogue, so the refusal below shows that a damaged
  // file is not passed over for the next folder.
  set_catalogue_folders({folder.path(), kLocale});
  testing::internal::CaptureStderr();
  EXPECT_FALSE(set_language(Language::JAPANESE));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("zentarok.mo"), std::string::npos);
  EXPECT_STREQ(tr("Are you sure?"), "Are you sure?");
}

TEST(MessageCatalogueFile, ReadsASoundFileAndRefusesEveryDamagedOne) {
  // gettext puts a context before its msgid with the byte 4 between them. The literal is split
  // there because "\x04a" would take the a as one more hex digit.
  const std::vector<MoEntry> entries = {{"", "Content-Type: text/plain; charset=UTF-8\n"},
                                        {"b", "B"},
                                        {"a", "A"},
                                        {"ctx\x04"
                                         "a",
                                         "in a context"}};
  const std::vector<unsigned char> sound = make_mo(entries);
  MessageCatalogue c;
  ASSERT_TRUE(c.parse(sound));
  ASSERT_EQ(c.entries().size(), 2u) << "the header and the context entry are left out";
  EXPECT_STREQ(c.entries()[0].first, "a") << "sorted whatever the file's order";
  EXPECT_STREQ(c.find("a"), "A");
  EXPECT_STREQ(c.find("b"), "B");
  EXPECT_EQ(c.find("c"), nullptr);
  EXPECT_EQ(c.find(""), nullptr);

  // The same file written big-endian reads the same.
  std::vector<unsigned char> big = sound;
  // Only the header and the two tables are words, 28 + 16 * 4 = 92 bytes here; the strings after
  // them have no byte order.
  for (size_t at = 0; at < 28 + 16 * entries.size(); at += 4) {
    std::swap(big[at], big[at + 3]);
    std::swap(big[at + 1], big[at + 2]);
  }
  ASSERT_TRUE(c.parse(big));
  EXPECT_STREQ(c.find("b"), "B");

  // With four entries the tables start at 28 and 60. An entry is its length, then its offset, so
  // +12 is the second msgid's offset and +8 the second text's length. That text is "B"; with
  // length 2 the byte where its NUL should be is the "A" of the next text.
  const size_t first_original = 28, first_translation = 28 + 8 * entries.size();
  const struct {
    const char* what;
    size_t at;
    uint32_t value;
  } damage[] = {
      {"wrong magic", 0, 0x12345678},
      {"unknown major revision", 4, 0x00020000},
      {"more entries than the file holds", 8, 0x10000000},
      {"count that wraps the table size", 8, 0xFFFFFFFF},
      {"originals table past the end", 12, 0xFFFFFFF0},
      {"translations table past the end", 16, static_cast<uint32_t>(sound.size()) - 4},
      {"string offset past the end", first_original + 12, 0xFFFFFFF0},
      {"string length past the end", first_translation + 8, 0xFFFFFFF0},
      {"string without its NUL", first_translation + 8, 2},
  };
  for (const auto& d : damage) {
    std::vector<unsigned char> bad = sound;
    put_word(bad, d.at, d.value);
    EXPECT_FALSE(c.parse(bad)) << d.what;
    // On the first round c still holds the big-endian catalogue, so a failed parse has to drop the
    // earlier entries too.
    EXPECT_TRUE(c.entries().empty()) << d.what;
    EXPECT_EQ(c.find("a"), nullptr) << d.what;
  }
  EXPECT_FALSE(c.parse({})) << "empty";
  EXPECT_FALSE(c.parse(std::vector<unsigned char>(sound.begin(), sound.begin() + 20)))
      << "shorter than the header";
  std::vector<unsigned char> huge = sound;
  // The front is still the sound file; it is now one byte over the limit.
  huge.resize(MessageCatalogue::MAX_FILE_SIZE + 1);
  EXPECT_FALSE(c.parse(huge)) << "larger than any catalogue of the game";
}
