/*
 * Loads one language's compiled catalogue into a sorted array and answers tr() from it through a
 * fixed cache. set_catalogue_folders() has to come before set_language(), which drops the old
 * texts and takes the first folder that holds a usable file. All of this state sits in one object
 * without a lock, so calls must not overlap between threads. What tr() returns points into the
 * loaded bytes or is the msgid itself, so a translation must not be kept across set_language().
 */
#include "platform/text_catalogue.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "platform/user_files.h"

namespace {

constexpr uint32_t MO_MAGIC = 0x950412de;
constexpr uint32_t MO_MAGIC_SWAPPED = 0xde120495;
constexpr size_t MO_HEADER_SIZE = 28;
// Msgfmt writes a context before its msgid with this separator; the game uses no contexts.
constexpr char CONTEXT_SEPARATOR = '\x04';

// Compares an entry with a bare msgid for lower_bound; it must order by strcmp exactly as the sort
// in parse() does.
bool less_msgid(const std::pair<const char*, const char*>& a, const char* msgid) {
  return strcmp(a.first, msgid) < 0;
}

// The translations already looked up in the current language, keyed by the msgid's address:
// every tr() call names a string literal, so each call site costs one search, once.
constexpr size_t CACHE_SLOTS = 256;
// A null msgid marks a free slot. Slots are emptied only all together, so a search may stop at the
// first free one.
struct CacheSlot {
  const char* msgid = nullptr;
  const char* text = nullptr;
};

struct Catalogues {
  std::vector<std::string> folders;
  Language language = Language::ENGLISH;
  MessageCatalogue current;
  CacheSlot cache[CACHE_SLOTS];
};

Catalogues& catalogues() {
  static Catalogues c;
  return c;
}

const LanguageName& name_of(Language language) {
  for (const LanguageName& l : LANGUAGES)
    if (l.language == language) return l;
  return LANGUAGES[0];
}

}  // namespace

const char* language_code(Language language) {
  return name_of(language).code;
}

const char* language_own_name(Language language) {
  return name_of(language).own_name;
}

bool language_from_code(const char* code, Language& out) {
  for (const LanguageName& l : LANGUAGES) {
    if (code != nullptr && strcmp(code, l.code) == 0) {
      out = l.language;
      return true;
    }
  }
  return false;
}

std::string language_codes_listed() {
  std::string out;
  const size_t count = std::size(LANGUAGES);
  for (size_t k = 0; k < count; ++k) {
    if (k > 0) out += k + 1 == count ? " or " : ", ";
    out += std::string("\"") + LANGUAGES[k].code + "\"";
  }
  return out;
}

Language next_language(Language language) {
  const size_t count = std::size(LANGUAGES);
  for (size_t k = 0; k < count; ++k)
    if (LANGUAGES[k].language == language) return LANGUAGES[(k + 1) % count].language;
  return LANGUAGES[0].language;
}

Language language_from_locale(const char* lc_all, const char* lc_messages, const char* lang) {
  for (const char* v : {lc_all, lc_messages, lang}) {
    if (v == nullptr || v[0] == '\0') continue;
    // strchr also finds the closing NUL of its list, so a bare "ja" passes along with "ja_JP",
    // while "jam" does not.
    const bool japanese = v[0] == 'j' && v[1] == 'a' && strchr("_.@", v[2]) != nullptr;
    return japanese ? Language::JAPANESE : Language::ENGLISH;
  }
  return Language::ENGLISH;
}

Language desktop_language() {
  return language_from_locale(getenv("LC_ALL"), getenv("LC_MESSAGES"), getenv("LANG"));
}

// The old contents go first, so a refused file leaves an empty catalogue in which find() returns
// nullptr.
bool MessageCatalogue::parse(std::vector<unsigned char> bytes) {
  bytes_.clear();
  entries_.clear();
  const size_t size = bytes.size();
  if (size < MO_HEADER_SIZE || size > MAX_FILE_SIZE) return false;
  uint32_t magic;
  memcpy(&magic, bytes.data(), 4);
  if (magic != MO_MAGIC && magic != MO_MAGIC_SWAPPED) return false;
  const bool swapped = magic == MO_MAGIC_SWAPPED;
  // Reads four bytes in the file's own byte order, through memcpy because the offset may be
  // unaligned. It checks no bounds: callers pass offsets already known to lie inside the file.
  const auto word = [&](size_t at) {
    uint32_t v;
    memcpy(&v, bytes.data() + at, 4);
    return swapped ? __builtin_bswap32(v) : v;
  };
  const uint32_t revision = word(4), count = word(8);
  const uint64_t originals = word(12), translations = word(16);
  if ((revision >> 16) > 1) return false;
  // Each table holds 8 bytes per string, a length and an offset. The sum is made in 64 bits: a
  // count of 0x20000000 would wrap to 0 in 32 bits and pass.
  if (originals + 8ull * count > size || translations + 8ull * count > size) return false;
  // A string at [offset, offset + length) must be followed by its NUL inside the file.
  const auto string_at = [&](uint64_t table, uint32_t i, uint64_t& offset) {
    const uint64_t length = word(table + 8ull * i), at = word(table + 8ull * i + 4);
    offset = at;
    // In a file of 100 bytes, a string at 90 may have length 9, with its NUL at byte 99; length 10
    // is refused.
    return at + length < size && bytes[at + length] == '\0';
  };
  std::vector<std::pair<uint64_t, uint64_t>> offsets;
  for (uint32_t i = 0; i < count; ++i) {
    uint64_t id = 0, text = 0;
    if (!string_at(originals, i, id) || !string_at(translations, i, text)) return false;
    const char* msgid = reinterpret_cast<const char*>(bytes.data() + id);
    // The header entry has an empty msgid; it and entries with a context are skipped, though their
    // bounds were checked too.
    if (msgid[0] == '\0' || strchr(msgid, CONTEXT_SEPARATOR) != nullptr) continue;
    offsets.emplace_back(id, text);
  }
  // Entries are built only after every string has passed. They point into bytes_, which must not
  // change while they are in use.
  bytes_ = std::move(bytes);
  const char* base = reinterpret_cast<const char*>(bytes_.data());
  for (const auto& [id, text] : offsets) entries_.emplace_back(base + id, base + text);
  std::sort(entries_.begin(), entries_.end(),
            [](const auto& a, const auto& b) { return strcmp(a.first, b.first) < 0; });
  return true;
}

const char* MessageCatalogue::find(const char* msgid) const {
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), msgid, less_msgid);
  return it != entries_.end() && strcmp(it->first, msgid) == 0 ? it->second : nullptr;
}

void set_catalogue_folders(std::vector<std::string> folders) {
  catalogues().folders = std::move(folders);
}

bool set_language(Language language) {
  Catalogues& c = catalogues();
  c.language = language;
  // Cached texts may point into the bytes that the next parse frees, so the cache is emptied with
  // them.
  for (CacheSlot& slot : c.cache) slot = CacheSlot{};
  // No bytes at all is too short for a header: parse refuses it, but has cleared the old language
  // by then.
  c.current.parse({});
  const std::string name = std::string("/") + language_code(language) + "/LC_MESSAGES/zentarok.mo";
  std::string looked;
  for (const std::string& folder : c.folders) {
    std::vector<unsigned char> bytes;
    const std::string path = folder + name;
    const FileRead read = read_whole_file(path, MessageCatalogue::MAX_FILE_SIZE, bytes);
    if (read == FileRead::READ && c.current.parse(std::move(bytes))) return true;
    // Only an unreadable file lets the search go on to the next folder; one that is there but
    // refused ends it.
    if (read != FileRead::UNREADABLE) {
      fprintf(stderr, "Zentarok: %s is not a sound catalogue: the texts stay in English.\n",
              path.c_str());
      return false;
    }
    looked += (looked.empty() ? "" : ", ") + folder;
  }
  fprintf(stderr, "Zentarok: no %s texts found (looked in %s): the texts stay in English.\n",
          language_code(language), looked.empty() ? "no folder" : looked.c_str());
  return false;
}

Language current_language() {
  return catalogues().language;
}

const char* tr(const char* msgid) {
  Catalogues& c = catalogues();
  // The low three bits are dropped to spread the addresses: 0x1008 becomes 513, and 513 % 256
  // starts at slot 1.
  const size_t start = (reinterpret_cast<uintptr_t>(msgid) >> 3) % CACHE_SLOTS;
  for (size_t k = 0; k < CACHE_SLOTS; ++k) {
    CacheSlot& slot = c.cache[(start + k) % CACHE_SLOTS];
    // Addresses are compared, not letters, so a msgid must keep its text for as long as it is
    // cached; a reused buffer would get the earlier answer.
    if (slot.msgid == msgid) return slot.text;
    if (slot.msgid != nullptr) continue;
    const char* found = c.current.find(msgid);
    // A missing translation is cached as the msgid itself, so it is not searched for again either.
    slot = CacheSlot{msgid, found != nullptr ? found : msgid};
    return slot.text;
  }
  // More call sites than slots: still right, only searched each time.
  const char* found = c.current.find(msgid);
  return found != nullptr ? found : msgid;
}
