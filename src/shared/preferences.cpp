#include "shared/preferences.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/key_names.h"
#include "platform/user_files.h"

Preferences preferences;

namespace {

std::string settings_path;
// The text the file holds, as last read or written: a save writes only when this changes.
std::string saved_text;
// The text read at start, whose entries unknown to this version every save carries over.
std::string read_text;
// The file read at start was wrong somewhere: the first save keeps a copy of it aside.
bool read_damaged = false;

// Any settings file worth reading is far below this; anything bigger is not ours.
constexpr size_t MAX_FILE_BYTES = 64 * 1024;
// A window no desktop can hold is not a size to restore.
constexpr int WINDOW_SIDE_MAX = 16384;
// Lines of a damaged file left out one by one before it is taken as no settings file at all.
constexpr int MAX_LINES_LEFT_OUT = 32;
// What a problem quotes of the file, at most.
constexpr size_t QUOTE_MAX = 60;

constexpr const char* ACTION_NAMES[KEY_ACTIONS] = {"up",   "down", "left", "right",
                                                   "shot", "bomb", "slow", "pause"};

// An entry of the file: its section and its key. Each is named once here and read and written by
// that name.
struct Entry {
  const char* section;
  const char* key;
};
constexpr Entry WINDOW_WIDTH{"display", "window_width"};
constexpr Entry WINDOW_HEIGHT{"display", "window_height"};
constexpr Entry WINDOW_X{"display", "window_x"};
constexpr Entry WINDOW_Y{"display", "window_y"};
constexpr Entry FULLSCREEN{"display", "fullscreen"};
constexpr Entry SHARP_PIXELS{"display", "sharp_pixels"};
constexpr Entry SHOW_FRAME_RATE{"display", "show_frame_rate"};
constexpr Entry ALWAYS_SHOW_HITBOX{"display", "always_show_hitbox"};
constexpr Entry BACKGROUND_DIM{"display", "background_dim"};
constexpr Entry REDUCE_FLASHING{"display", "reduce_flashing"};
constexpr Entry OUTLINE_BULLETS{"display", "outline_bullets"};
constexpr Entry STICK_DEAD_ZONE{"joypad", "stick_dead_zone"};
constexpr Entry LANGUAGE_CODE{"language", "code"};
// The keyboard section holds one entry per action, named by ACTION_NAMES.
constexpr const char* KEYBOARD = "keyboard";

// Every entry this version reads and writes but the keyboard's.
constexpr Entry ENTRIES[] = {WINDOW_WIDTH,   WINDOW_HEIGHT,   WINDOW_X,        WINDOW_Y,
                             FULLSCREEN,     SHARP_PIXELS,    SHOW_FRAME_RATE, ALWAYS_SHOW_HITBOX,
                             BACKGROUND_DIM, REDUCE_FLASHING, OUTLINE_BULLETS, STICK_DEAD_ZONE,
                             LANGUAGE_CODE};

Entry keyboard_entry(int action) {
  return {KEYBOARD, ACTION_NAMES[action]};
}

std::string path_of(const Entry& e) {
  return std::string(e.section) + "." + e.key;
}

bool known_section(std::string_view section) {
  return section == KEYBOARD || std::any_of(std::begin(ENTRIES), std::end(ENTRIES),
                                            [&](const Entry& e) { return section == e.section; });
}

bool known_key(std::string_view section, std::string_view key) {
  for (const Entry& e : ENTRIES)
    if (section == e.section && key == e.key) return true;
  if (section != KEYBOARD) return false;
  return std::any_of(std::begin(ACTION_NAMES), std::end(ACTION_NAMES),
                     [&](const char* name) { return key == name; });
}

// Words from the file, fit for one line on a terminal: control bytes and anything past plain
// ASCII shown as \xNN, and no more than QUOTE_MAX of them.
std::string printable(std::string_view words) {
  std::string out;
  for (const char c : words.substr(0, QUOTE_MAX)) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7f) {
      out += c;
    } else {
      char escaped[5];
      snprintf(escaped, sizeof escaped, "\\x%02x", u);
      out += escaped;
    }
  }
  if (words.size() > QUOTE_MAX) out += "...";
  return out;
}

bool blank(const std::string& line) {
  return line.find_first_not_of(" \t\r") == std::string::npos;
}

bool section_header(const std::string& line) {
  const size_t first = line.find_first_not_of(" \t");
  return first != std::string::npos && line[first] == '[';
}

// The names of a header line on its own (`[a.b]` gives a, b), empty when it is not one.
std::vector<std::string> header_path(const std::string& line) {
  std::vector<std::string> path;
  const size_t first = line.find_first_not_of(" \t");
  if (first == std::string::npos || line[first] != '[' || line.compare(first, 2, "[[") == 0)
    return path;
  toml::table alone;
  try {
    alone = toml::parse(line);
  } catch (const toml::parse_error&) {
    return path;
  }
  for (const toml::table* t = &alone; t != nullptr && t->size() == 1;) {
    path.emplace_back(t->begin()->first.str());
    t = t->begin()->second.as_table();
  }
  return path;
}

// The entries of a second section of a name already used join the first one's; an entry the
// first already has stands as the first gave it.
void merge_into(toml::table& into, const toml::table& from, const std::string& where,
                std::vector<std::string>& problems) {
  for (const auto& entry : from) {
    // Named apart, not bound: a lambda may not capture a structured binding in C++17.
    const toml::key& key = entry.first;
    const toml::node& value = entry.second;
    const std::string name = where + std::string(key.str());
    toml::node* there = into.get(key.str());
    if (there == nullptr) {
      value.visit([&](const auto& node) { into.insert(key, node); });
    } else if (there->is_table() && value.is_table()) {
      merge_into(*there->as_table(), *value.as_table(), name + ".", problems);
    } else {
      problems.push_back("line " + std::to_string(value.source().begin.line) + " gives " +
                         printable(name) + " a second time and is left out");
    }
  }
}

// The file's entries, with what cannot be read left out: a line TOML cannot take (and, for a
// section header, the lines under it), a key given twice (the first stands); a section given
// twice is one section. Each thing left out is a clause in `problems`. A file with too much wrong
// is none of ours: nothing is read of it.
toml::table parse_mending(const std::string& text, std::vector<std::string>& problems) {
  std::vector<std::string> lines;
  for (size_t at = 0;;) {
    const size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  // Second sections, renamed where they stand so that TOML takes them.
  struct Second {
    size_t line;
    std::string name;               // the name given
    std::vector<std::string> path;  // the section they join
  };
  std::vector<Second> seconds;
  std::vector<std::string> mended;
  toml::table root;
  for (int left_out = 0;; ++left_out) {
    std::string joined;
    for (const std::string& line : lines) joined += line + "\n";
    try {
      root = toml::parse(joined);
      break;
    } catch (const toml::parse_error& error) {
      size_t at = std::min<size_t>(error.source().begin.line, lines.size());
      // An error past the end, or on a line already left out, belongs to what began above it.
      while (at > 0 && blank(lines[at - 1])) --at;
      if (at == 0 || left_out == MAX_LINES_LEFT_OUT) {
        problems.assign(1, "it is not a settings file (" + printable(error.description()) +
                               " at line " + std::to_string(error.source().begin.line) + ")");
        return toml::table{};
      }
      std::string& line = lines[at - 1];
      const std::string where = "line " + std::to_string(at);
      const auto renamed = std::find_if(seconds.begin(), seconds.end(),
                                        [&](const Second& second) { return second.line == at; });
      const bool was_renamed = renamed != seconds.end();
      if (was_renamed) seconds.erase(renamed);  // renaming it did not help: it goes
      const std::vector<std::string> path =
          was_renamed ? std::vector<std::string>{} : header_path(line);
      if (!path.empty()) {
        const std::string name = "zentarok second section " + std::to_string(at);
        seconds.push_back({at, name, path});
        line = "[\"" + name + "\"]";
      } else if (section_header(line)) {
        mended.push_back(where + " (" + printable(error.description()) +
                         ") and the entries under it are left out");
        line.clear();
        for (size_t below = at; below < lines.size() && !section_header(lines[below]); ++below)
          lines[below].clear();
      } else {
        mended.push_back(where + " is left out (" + printable(error.description()) + ")");
        line.clear();
      }
    }
  }
  for (const Second& s : seconds) {
    const toml::node* second = root.get(s.name);
    toml::table* into = &root;
    std::string where;
    for (const std::string& part : s.path) {
      if (into != nullptr && into->get(part) == nullptr) into->insert(part, toml::table{});
      into = into != nullptr ? into->get(part)->as_table() : nullptr;
      where += part + ".";
    }
    if (into != nullptr && second != nullptr && second->is_table())
      merge_into(*into, *second->as_table(), where, mended);
    else
      mended.push_back("line " + std::to_string(s.line) +
                       " names something that is not a section; it and its entries are left out");
    root.erase(s.name);
  }
  problems.insert(problems.end(), mended.begin(), mended.end());
  return root;
}

struct Reader {
  const toml::table& root;
  std::vector<std::string> problems;
  std::vector<std::string> unknown;

  void problem(const std::string& what) { problems.push_back(what); }

  // The entry's integer within [low, high]; nothing when absent, wrong, or out of range.
  std::optional<int> integer(const Entry& e, int low, int high) {
    const toml::node* node = root.at_path(path_of(e)).node();
    if (node == nullptr) return std::nullopt;
    const std::optional<int64_t> value = node->value_exact<int64_t>();
    if (!value || *value < low || *value > high) {
      problem(path_of(e) + " is not a whole number from " + std::to_string(low) + " to " +
              std::to_string(high));
      return std::nullopt;
    }
    return static_cast<int>(*value);
  }

  void boolean(const Entry& e, bool& out) {
    const toml::node* node = root.at_path(path_of(e)).node();
    if (node == nullptr) return;
    if (const std::optional<bool> value = node->value_exact<bool>())
      out = *value;
    else
      problem(path_of(e) + " is not true or false");
  }

  // Names what the file holds that this version does not know: a newer version's entries, or a
  // typing slip worth seeing. They are kept as they are.
  void unknown_keys() {
    for (const auto& [section_name, section] : root) {
      if (!known_section(section_name.str())) {
        unknown.push_back(printable(section_name.str()));
        continue;
      }
      const toml::table* table = section.as_table();
      if (table == nullptr) {
        problem(std::string(section_name.str()) + " is not a section");
        continue;
      }
      for (const auto& entry : *table)
        if (!known_key(section_name.str(), entry.first.str()))
          unknown.push_back(std::string(section_name.str()) + "." + printable(entry.first.str()));
    }
  }
};

void read_display(Reader& in, Preferences& prefs) {
  DisplaySettings& display = prefs.display;
  const std::optional<int> w = in.integer(WINDOW_WIDTH, SCREEN_W / 2, WINDOW_SIDE_MAX);
  const std::optional<int> h = in.integer(WINDOW_HEIGHT, SCREEN_H / 2, WINDOW_SIDE_MAX);
  if (w && h) {
    display.window_w = *w;
    display.window_h = *h;
  }
  const std::optional<int> x = in.integer(WINDOW_X, -WINDOW_SIDE_MAX, WINDOW_SIDE_MAX);
  const std::optional<int> y = in.integer(WINDOW_Y, -WINDOW_SIDE_MAX, WINDOW_SIDE_MAX);
  if (x && y) {
    display.window_x = *x;
    display.window_y = *y;
  }
  in.boolean(FULLSCREEN, display.fullscreen);
  in.boolean(SHARP_PIXELS, display.sharp_pixels);
  in.boolean(SHOW_FRAME_RATE, prefs.show_frame_rate);
  Readability& r = prefs.readability;
  in.boolean(ALWAYS_SHOW_HITBOX, r.always_show_hitbox);
  if (const std::optional<int> dim = in.integer(BACKGROUND_DIM, 0, BACKGROUND_DIM_MAX))
    r.background_dim = *dim - *dim % BACKGROUND_DIM_STEP;
  in.boolean(REDUCE_FLASHING, r.reduce_flashing);
  in.boolean(OUTLINE_BULLETS, r.outline_bullets);
}

void read_keyboard(Reader& in, KeyLayout& keys) {
  for (int a = 0; a < KEY_ACTIONS; ++a) {
    const toml::node* node = in.root.at_path(path_of(keyboard_entry(a))).node();
    if (node == nullptr) continue;
    const std::optional<std::string> name = node->value_exact<std::string>();
    const int code = name ? key_code_by_name(name->c_str()) : 0;
    if (code == 0) {
      in.problem(path_of(keyboard_entry(a)) + " names no key this game knows");
      continue;
    }
    keys.key[a] = static_cast<unsigned char>(code);
  }
  // Two actions on one key cannot both work: those of them the file moved go back to their own
  // keys, until no key does two (the game's own keys are all different, so this ends).
  const KeyLayout own = default_key_layout();
  for (bool clash = true; clash;) {
    clash = false;
    for (int a = 0; a < KEY_ACTIONS; ++a)
      for (int b = a + 1; b < KEY_ACTIONS; ++b) {
        if (keys.key[a] != keys.key[b]) continue;
        in.problem(path_of(keyboard_entry(a)) + " and " + path_of(keyboard_entry(b)) +
                   " give one key two actions");
        for (int moved : {a, b}) keys.key[moved] = own.key[moved];
        clash = true;
      }
  }
}

void read_language(Reader& in, Preferences& prefs) {
  const toml::node* node = in.root.at_path(path_of(LANGUAGE_CODE)).node();
  if (node == nullptr) return;
  const std::optional<std::string> code = node->value_exact<std::string>();
  if (code && language_from_code(code->c_str(), prefs.language))
    prefs.language_chosen = true;
  else
    in.problem(path_of(LANGUAGE_CODE) + " is not " + language_codes_listed());
}

std::string joined(const std::vector<std::string>& clauses, const char* between) {
  std::string out;
  for (const std::string& c : clauses) out += (out.empty() ? "" : between) + c;
  return out;
}

// What this version writes of `prefs`, into `root` over whatever the file held there.
void put_known(const Preferences& prefs, toml::table& root) {
  // Every entry this version knows is written afresh (or left out), in a section of its own.
  const auto section = [&](const char* name) -> toml::table& {
    const toml::node* there = root.get(name);
    if (there == nullptr || !there->is_table()) root.insert_or_assign(name, toml::table{});
    return *root.get(name)->as_table();
  };
  for (const Entry& e : ENTRIES) section(e.section).erase(e.key);
  for (int a = 0; a < KEY_ACTIONS; ++a) section(KEYBOARD).erase(ACTION_NAMES[a]);
  const auto put = [&](const Entry& e, auto value) { section(e.section).insert(e.key, value); };
  const DisplaySettings& d = prefs.display;
  if (d.window_w > 0 && d.window_h > 0) {
    put(WINDOW_WIDTH, d.window_w);
    put(WINDOW_HEIGHT, d.window_h);
  }
  if (d.window_x != WINDOW_PLACE_UNSET && d.window_y != WINDOW_PLACE_UNSET) {
    put(WINDOW_X, d.window_x);
    put(WINDOW_Y, d.window_y);
  }
  put(FULLSCREEN, d.fullscreen);
  put(SHARP_PIXELS, d.sharp_pixels);
  put(SHOW_FRAME_RATE, prefs.show_frame_rate);
  const Readability& r = prefs.readability;
  put(ALWAYS_SHOW_HITBOX, r.always_show_hitbox);
  put(BACKGROUND_DIM, r.background_dim);
  put(REDUCE_FLASHING, r.reduce_flashing);
  put(OUTLINE_BULLETS, r.outline_bullets);
  for (int a = 0; a < KEY_ACTIONS; ++a) {
    const char* name = key_name(prefs.keys.key[a]);
    put(keyboard_entry(a), name != nullptr ? name : key_name(game_key_of(a)));
  }
  put(STICK_DEAD_ZONE, prefs.stick_dead_zone);
  if (prefs.language_chosen) put(LANGUAGE_CODE, language_code(prefs.language));
  const toml::table* language = root.get(LANGUAGE_CODE.section)->as_table();
  if (language->empty()) root.erase(LANGUAGE_CODE.section);
}

}  // namespace

Language preferred_language() {
  return preferences.language_chosen ? preferences.language : desktop_language();
}

Preferences parse_preferences(const std::string& text, std::string& problems,
                              std::string* unknown) {
  Preferences prefs;
  std::vector<std::string> mended;
  const toml::table root = parse_mending(text, mended);
  Reader in{root, mended, {}};
  in.unknown_keys();
  read_display(in, prefs);
  read_keyboard(in, prefs.keys);
  if (const std::optional<int> zone = in.integer(STICK_DEAD_ZONE, DEAD_ZONE_MIN, DEAD_ZONE_MAX))
    prefs.stick_dead_zone = *zone - *zone % DEAD_ZONE_STEP;
  read_language(in, prefs);
  problems = joined(in.problems, "; ");
  if (unknown != nullptr) *unknown = joined(in.unknown, ", ");
  return prefs;
}

std::string format_preferences(const Preferences& prefs, const std::string& kept) {
  std::vector<std::string> ignored;
  toml::table root = kept.empty() ? toml::table{} : parse_mending(kept, ignored);
  put_known(prefs, root);
  std::ostringstream out;
  out << "# Zentarok's preferences; the game rewrites this file when they change, and keeps\n"
         "# what it does not know as it is. "
      << path_of(LANGUAGE_CODE) << " is " << language_codes_listed()
      << "; without it the\n"
         "# game follows the desktop's language.\n\n"
      // Strings in double quotes, as a player writes them by hand.
      << toml::toml_formatter(
             root, toml::toml_formatter::default_flags & ~toml::format_flags::allow_literal_strings)
      << "\n";
  return out.str();
}

void locate_preferences(bool in_working_folder) {
  const std::string folder = in_working_folder ? std::string(".") : user_config_dir();
  set_preferences_path(folder.empty() ? std::string() : folder + "/" + PREFERENCES_FILE_NAME);
}

void set_preferences_path(const std::string& path) {
  settings_path = path;
  saved_text.clear();
  read_text.clear();
  read_damaged = false;
}

const std::string& preferences_path() {
  return settings_path;
}

void read_preferences() {
  preferences = Preferences{};
  saved_text.clear();
  read_text.clear();
  read_damaged = false;
  if (settings_path.empty()) return;
  std::vector<unsigned char> bytes;
  const FileRead read = read_player_file(settings_path, MAX_FILE_BYTES, bytes);
  if (read != FileRead::READ) {
    const bool missing = read == FileRead::UNREADABLE && errno == ENOENT;
    read_damaged = !missing;
    const std::string why = missing                       ? "does not exist yet"
                            : read == FileRead::TOO_LARGE ? "is too large to be a settings file"
                                                          : file_read_failure(read).substr(3);
    fprintf(stderr,
            "Zentarok: %s %s; using the default display, keyboard, stick and language settings.\n",
            settings_path.c_str(), why.c_str());
    return;
  }
  read_text.assign(bytes.begin(), bytes.end());
  std::string problems, unknown;
  preferences = parse_preferences(read_text, problems, &unknown);
  read_damaged = !problems.empty();
  if (!read_damaged) saved_text = read_text;
  std::string said;
  if (read_damaged) said = problems + "; the defaults stand for those";
  if (!unknown.empty())
    said +=
        (said.empty() ? "" : "; ") + unknown +
        (unknown.find(',') == std::string::npos ? " is not known to this version and is kept"
                                                : " are not known to this version and are kept");
  if (!said.empty()) fprintf(stderr, "Zentarok: %s: %s.\n", settings_path.c_str(), said.c_str());
}

bool save_preferences() {
  if (settings_path.empty()) return false;
  const std::string text = format_preferences(preferences, read_text);
  if (text == saved_text) return true;
  // While a replay is watched nothing is written, nor set aside; the preferences stay in force
  // either way.
  if (read_damaged && !player_files_kept_unchanged()) {
    // What the file held is kept beside it before it is written over.
    std::string aside, why;
    if (set_file_aside(settings_path, true, aside, &why))
      fprintf(stderr, "Zentarok: %s was damaged; it is kept as %s.\n", settings_path.c_str(),
              aside.c_str());
    else if (errno != ENOENT)
      fprintf(stderr, "Zentarok: %s was damaged and %s; it is written over.\n",
              settings_path.c_str(), why.c_str());
    read_damaged = false;
  }
  std::string why;
  if (!write_player_file(settings_path, text.data(), text.size(), &why)) {
    fprintf(stderr, "Zentarok: the preferences could not be saved (%s).\n", why.c_str());
    return false;
  }
  saved_text = text;
  return true;
}
