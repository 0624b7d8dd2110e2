// The words the game draws with the system font, in the player's language. Every such string is
// written in the code in English and wrapped in tr(); po/<code>.po holds each language's
// wording, compiled at build time into locale/<code>/LC_MESSAGES/zentarok.mo beside the pictures.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

enum class Language { JAPANESE, ENGLISH };

// Every language the game speaks: its code, the name of the language in settings, on the command
// line and in po/ (the build's ZENTAROK_LANGUAGES lists the same), and its name in its own words,
// so a player who cannot read the other finds theirs.
struct LanguageName {
  Language language;
  const char* code;
  const char* own_name;
};
inline constexpr LanguageName LANGUAGES[] = {
    {Language::JAPANESE, "ja", "日本語"},
    {Language::ENGLISH, "en", "English"},
};

// "ja" or "en".
const char* language_code(Language language);
const char* language_own_name(Language language);
// False for any code but those of LANGUAGES.
bool language_from_code(const char* code, Language& out);
// The codes as a sentence names them: "ja" or "en".
std::string language_codes_listed();
// The language after `language` in LANGUAGES, the first after the last.
Language next_language(Language language);

// The language the desktop asks for: the first of LC_ALL, LC_MESSAGES and LANG that is set and
// not empty decides; ja, ja_* or ja.* give Japanese, anything else (C, POSIX, en_US, ...) and
// nothing at all give English.
Language language_from_locale(const char* lc_all, const char* lc_messages, const char* lang);
Language desktop_language();

// A compiled catalogue (.mo) read from bytes that may come from anyone: every offset and length
// is checked, a string must end inside the file, and anything unsound refuses the whole file.
class MessageCatalogue {
 public:
  static constexpr size_t MAX_FILE_SIZE = 1 << 20;

  bool parse(std::vector<unsigned char> bytes);
  // The translation of `msgid`, or nullptr when the catalogue has none.
  const char* find(const char* msgid) const;
  // Every (msgid, translation) pair, sorted by msgid; the header entry is left out.
  const std::vector<std::pair<const char*, const char*>>& entries() const { return entries_; }

 private:
  std::vector<unsigned char> bytes_;
  std::vector<std::pair<const char*, const char*>> entries_;
};

// The folders that may hold locale/<code>/LC_MESSAGES/zentarok.mo, tried in order.
void set_catalogue_folders(std::vector<std::string> folders);
// Reads the language's catalogue; when it cannot be read, says why in one line on stderr, and
// tr() then shows the English written in the code. Returns whether the catalogue was read.
bool set_language(Language language);
Language current_language();

// The wording of `msgid` in the current language; `msgid` itself when the catalogue lacks it.
// Looked up once per msgid and language, then served from a fixed table: no allocation.
const char* tr(const char* msgid) __attribute__((format_arg(1)));

// Marks a string for the catalogue where it is defined, for a tr() at the place it is drawn.
#define N_(text) text
