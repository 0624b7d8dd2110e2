/*
 * Turns settings text in TOML form into a Preferences value and back, and keeps the shared
 * preferences in step with one file. A path has to be set first, by locate_preferences or
 * set_preferences_path; read_preferences then fills the shared value from that file and
 * save_preferences writes it out. Parsing starts from the defaults and lets valid entries replace
 * them, while complaints gather in a Reader and come back as one string. saved_text links the two
 * directions, so a save that would change nothing leaves the file alone.
 */
#include "shell/preferences.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/key_names.h"
#include "platform/user_files.h"

Preferences preferences;

namespace {

// Empty when there is no place for settings: reading then gives the defaults and saving returns
// false.
std::string settings_path;
// The text the file holds, as last read or written: a save writes only when this changes.
std::string saved_text;

// Any settings file worth reading is far below this; anything bigger is not ours.
constexpr size_t MAX_FILE_BYTES = 64 * 1024;
// A window no desktop can hold is not a size to restore.
constexpr int WINDOW_SIDE_MAX = 16384;

// Indexed by action, in the same order as KeyLayout::key. The strings are also the entry names in
// the file, so renaming one makes that entry in an existing file unknown.
constexpr const char* ACTION_NAMES[KEY_ACTIONS] = {"up",   "down", "left", "right",
                                                   "shot", "bomb", "slow", "pause"};

// Keeps only a reference to the parsed table, which must outlive it. A bad entry adds a problem
// and reading goes on, so one pass can report several mistakes.
struct Reader {
  const toml::table& root;
  std::vector<std::string> problems;

  void problem(const std::string& what) { problems.push_back(what); }

  // The integer at section.key within [low, high]; nothing when absent, wrong, or out of range.
  std::optional<int> integer(const char* section, const char* key, int low, int high) {
    const toml::node* node = root.at_path(std::string(section) + "." + key).node();
    if (node == nullptr) return std::nullopt;
    // value_exact does not convert, so 640.0 or "640" is reported instead of accepted. The range
    // is checked in 64 bits, before the cast to int could cut a large number short.
    const std::optional<int64_t> value = node->value_exact<int64_t>();
    if (!value || *value < low || *value > high) {
      problem(std::string(section) + "." + key + " is not a whole number from " +
              std::to_string(low) + " to " + std::to_string(high));
      return std::nullopt;
    }
    return static_cast<int>(*value);
  }

  // An absent or wrong entry leaves out as the caller set it, which is how the default survives.
  void boolean(const char* section, const char* key, bool& out) {
    const toml::node* node = root.at_path(std::string(section) + "." + key).node();
    if (node == nullptr) return;
    if (const std::optional<bool> value = node->value_exact<bool>())
      out = *value;
    else
      problem(std::string(section) + "." + key + " is not true or false");
  }

  // Names anything in the file that this game does not know, so a typing slip is seen.
  void unknown_keys(const std::vector<std::pair<const char*, std::vector<const char*>>>& known) {
    for (const auto& entry_in_file : root) {
      // Named apart, not bound: a lambda may not capture a structured binding in C++17.
      const toml::key& section_name = entry_in_file.first;
      const toml::node& section = entry_in_file.second;
      const auto match = std::find_if(known.begin(), known.end(), [&](const auto& entry) {
        return section_name.str() == entry.first;
      });
      if (match == known.end()) {
        // An unknown section is reported once under its own name, and the entries inside it are
        // not looked at.
        problem("unknown entry " + std::string(section_name.str()));
        continue;
      }
      const toml::table* table = section.as_table();
      if (table == nullptr) {
        problem(std::string(section_name.str()) + " is not a section");
        continue;
      }
      for (const auto& [key, value] : *table) {
        (void)value;
        bool seen = false;
        for (const char* k : match->second) seen = seen || key.str() == k;
        if (!seen)
          problem("unknown entry " + std::string(section_name.str()) + "." +
                  std::string(key.str()));
      }
    }
  }
};

void read_display(Reader& in, DisplaySettings& display) {
  const std::optional<int> w = in.integer("display", "window_width", SCREEN_W / 2, WINDOW_SIDE_MAX);
  const std::optional<int> h =
      in.integer("display", "window_height", SCREEN_H / 2, WINDOW_SIDE_MAX);
  // The two sides count only as a pair: a valid width with a missing or bad height changes
  // neither. The place below works the same way.
  if (w && h) {
    display.window_w = *w;
    display.window_h = *h;
  }
  // Negative places are accepted because a monitor left of or above the main one has negative
  // coordinates.
  const std::optional<int> x = in.integer("display", "window_x", -WINDOW_SIDE_MAX, WINDOW_SIDE_MAX);
  const std::optional<int> y = in.integer("display", "window_y", -WINDOW_SIDE_MAX, WINDOW_SIDE_MAX);
  if (x && y) {
    display.window_x = *x;
    display.window_y = *y;
  }
  in.boolean("display", "fullscreen", display.fullscreen);
  in.boolean("display", "sharp_pixels", display.sharp_pixels);
}

void read_keyboard(Reader& in, KeyLayout& keys) {
  // Works on a copy, so a refused layout leaves keys untouched. Actions the file does not mention
  // keep their present key and can still clash: moving only shot onto bomb's key is refused.
  KeyLayout layout = keys;
  bool named_wrong = false;
  for (int a = 0; a < KEY_ACTIONS; ++a) {
    const toml::node* node = in.root.at_path(std::string("keyboard.") + ACTION_NAMES[a]).node();
    if (node == nullptr) continue;
    const std::optional<std::string> name = node->value_exact<std::string>();
    // Zero covers both a value that is not a string and a name that matches no key.
    const int code = name ? key_code_by_name(name->c_str()) : 0;
    if (code == 0) {
      in.problem(std::string("keyboard.") + ACTION_NAMES[a] + " names no key this game knows");
      named_wrong = true;
      continue;
    }
    layout.key[a] = static_cast<unsigned char>(code);
  }
  // Two actions on one key cannot both work: the whole keyboard falls back together.
  if (!key_layout_valid(layout)) {
    // A misnamed key leaves its action on the old key, which may be what causes the clash. That
    // mistake is already reported, so no second message is added.
    if (!named_wrong) in.problem("the keyboard gives one key two actions");
    return;
  }
  keys = layout;
}

void read_language(Reader& in, Preferences& prefs) {
  const toml::node* node = in.root.at_path("language.code").node();
  if (node == nullptr) return;
  const std::optional<std::string> code = node->value_exact<std::string>();
  // language_chosen is set only when the code is recognised; otherwise preferred_language keeps
  // following the desktop and no language section is written.
  if (code && language_from_code(code->c_str(), prefs.language))
    prefs.language_chosen = true;
  else
    in.problem("language.code is not \"ja\" or \"en\"");
}

}  // namespace

Language preferred_language() {
  return preferences.language_chosen ? preferences.language : desktop_language();
}

Preferences parse_preferences(const std::string& text, std::string& problems) {
  Preferences prefs;
  problems.clear();
  toml::table root;
  try {
    // A syntax error anywhere discards the whole text: the defaults come back with a single
    // message naming the line.
    root = toml::parse(text);
  } catch (const toml::parse_error& error) {
    std::ostringstream why;
    why << "it is not a settings file (" << error.description() << " at line "
        << error.source().begin.line << ")";
    problems = why.str();
    return prefs;
  }
  Reader in{root, {}};
  // A new setting must be listed here as well as read below, or it is reported as unknown. The two
  // ACTION_NAMES pointers form a range that fills the keyboard list with the action names.
  in.unknown_keys(
      {{"display",
        {"window_width", "window_height", "window_x", "window_y", "fullscreen", "sharp_pixels"}},
       {"keyboard", {ACTION_NAMES, ACTION_NAMES + KEY_ACTIONS}},
       {"joypad", {"stick_dead_zone"}},
       {"language", {"code"}}});
  read_display(in, prefs.display);
  read_keyboard(in, prefs.keys);
  // Drops the remainder so the value lands on a whole step: if the step were 5, 17 would become 17
  // - 2 = 15.
  if (const std::optional<int> zone =
          in.integer("joypad", "stick_dead_zone", DEAD_ZONE_MIN, DEAD_ZONE_MAX))
    prefs.stick_dead_zone = *zone - *zone % DEAD_ZONE_STEP;
  read_language(in, prefs);
  for (const std::string& p : in.problems) problems += (problems.empty() ? "" : "; ") + p;
  return prefs;
}

std::string format_preferences(const Preferences& prefs) {
  std::ostringstream out;
  const DisplaySettings& d = prefs.display;
  out << "# Zentarok's preferences; the game rewrites this file when they change.\n\n";
  out << "[display]\n";
  // A size or place that is not set is left out, so the next read finds no entry and keeps the
  // default.
  if (d.window_w > 0 && d.window_h > 0)
    out << "window_width = " << d.window_w << "\nwindow_height = " << d.window_h << "\n";
  if (d.window_x != WINDOW_PLACE_UNSET && d.window_y != WINDOW_PLACE_UNSET)
    out << "window_x = " << d.window_x << "\nwindow_y = " << d.window_y << "\n";
  out << "fullscreen = " << (d.fullscreen ? "true" : "false") << "\n";
  out << "sharp_pixels = " << (d.sharp_pixels ? "true" : "false") << "\n\n";
  out << "[keyboard]\n";
  for (int a = 0; a < KEY_ACTIONS; ++a) {
    const char* name = key_name(prefs.keys.key[a]);
    // A key without a name could not be read back, so the name of the action's game_key_of key is
    // written instead; that key must have a name.
    out << ACTION_NAMES[a] << " = \"" << (name != nullptr ? name : key_name(game_key_of(a)))
        << "\"\n";
  }
  out << "\n[joypad]\n";
  out << "stick_dead_zone = " << prefs.stick_dead_zone << "\n";
  if (prefs.language_chosen)
    out << "\n[language]\n# \"ja\" or \"en\"; without it the game follows the desktop's language.\n"
        << "code = \"" << language_code(prefs.language) << "\"\n";
  return out.str();
}

void locate_preferences(bool in_working_folder) {
  const std::string folder = in_working_folder ? std::string(".") : user_config_dir();
  settings_path = folder.empty() ? std::string() : folder + "/" + PREFERENCES_FILE_NAME;
  // The remembered text belonged to the former path. Clearing it makes the next save write to the
  // new one even if no setting has changed.
  saved_text.clear();
}

void set_preferences_path(const std::string& path) {
  settings_path = path;
  saved_text.clear();
}

const std::string& preferences_path() {
  return settings_path;
}

void read_preferences() {
  // Reset first, so that each early return below leaves the defaults in force and not the values
  // from an earlier read.
  preferences = Preferences{};
  if (settings_path.empty()) return;
  std::vector<unsigned char> bytes;
  const FileRead read = read_whole_file(settings_path, MAX_FILE_BYTES, bytes);
  if (read != FileRead::READ) {
    // errno has to be examined straight after the read, before another library call can change it.
    const bool missing = read == FileRead::UNREADABLE && errno == ENOENT;
    fprintf(stderr,
            "Zentarok: %s %s; using the default display, keyboard, stick and language settings.\n",
            settings_path.c_str(),
            missing                       ? "does not exist yet"
            : read == FileRead::TOO_LARGE ? "is too large to be a settings file"
                                          : "cannot be read");
    return;
  }
  const std::string text(bytes.begin(), bytes.end());
  std::string problems;
  preferences = parse_preferences(text, problems);
  // Text with problems is not remembered, so the next save differs from saved_text and rewrites
  // the file without the entries that were refused.
  if (!problems.empty())
    fprintf(stderr, "Zentarok: %s: %s; the defaults stand for those.\n", settings_path.c_str(),
            problems.c_str());
  else
    saved_text = text;
}

bool save_preferences() {
  if (settings_path.empty()) return false;
  const std::string text = format_preferences(preferences);
  if (text == saved_text) return true;
  std::string why;
  // While a replay is watched nothing is written; the preferences stay in force either way.
  if (!write_player_file(settings_path, text.data(), text.size(), &why)) {
    fprintf(stderr, "Zentarok: the preferences could not be saved (%s).\n", why.c_str());
    return false;
  }
  // Updated only after a successful write, so a failed save is tried again on the next call.
  saved_text = text;
  return true;
}
