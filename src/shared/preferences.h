// The player's preferences beyond configdata.dat: the display, the keyboard, the stick and the
// language, kept in
// settings.toml in the player's config folder. Read once at start; written atomically whenever
// they change. A runner or replay run never reads or writes them.
#pragma once

#include <string>

#include "platform/key_layout.h"
#include "platform/platform.h"
#include "platform/text_catalogue.h"

// The stick's dead zone, in percent of its travel either way from the centre.
constexpr int DEAD_ZONE_MIN = 5;
constexpr int DEAD_ZONE_MAX = 75;
constexpr int DEAD_ZONE_STEP = 5;
constexpr int DEAD_ZONE_DEFAULT = 25;

// How far the play field's background may be darkened, in percent, so bullets stand out.
constexpr int BACKGROUND_DIM_MAX = 75;
constexpr int BACKGROUND_DIM_STEP = 5;

// Drawing choices that make a busy field easier to read. They only change how a frame is drawn:
// play, the random numbers and replays are the same whatever they are. The defaults draw the
// field as it always was.
struct Readability {
  bool always_show_hitbox = false;  // the ship's hit marks shown without slow movement too
  int background_dim = 0;           // percent, 0 to BACKGROUND_DIM_MAX in BACKGROUND_DIM_STEPs
  bool reduce_flashing = false;     // the bomb's flash and the screen shake softened
  bool outline_bullets = false;     // a dark rim around every bullet
  bool operator==(const Readability& o) const {
    return always_show_hitbox == o.always_show_hitbox && background_dim == o.background_dim &&
           reduce_flashing == o.reduce_flashing && outline_bullets == o.outline_bullets;
  }
};

struct Preferences {
  DisplaySettings display;
  KeyLayout keys = default_key_layout();
  int stick_dead_zone = DEAD_ZONE_DEFAULT;
  // The frame-rate counter under the play field.
  bool show_frame_rate = true;
  Readability readability;
  // The language the player chose under Options; none follows the desktop's.
  bool language_chosen = false;
  Language language = Language::ENGLISH;
  bool operator==(const Preferences& o) const {
    return display == o.display && keys == o.keys && stick_dead_zone == o.stick_dead_zone &&
           show_frame_rate == o.show_frame_rate && readability == o.readability &&
           language_chosen == o.language_chosen && (!language_chosen || language == o.language);
  }
  bool operator!=(const Preferences& o) const { return !(*this == o); }
};

// The preferences in force; defaults until read_preferences.
extern Preferences preferences;

// The language the player chose, else the desktop's.
Language preferred_language();

constexpr const char* PREFERENCES_FILE_NAME = "settings.toml";

// Reads the text of a settings file. Whatever is missing, unreadable or out of range keeps its
// default, and only that: a line that cannot be read, a key given twice (the first stands) or a
// value out of range leaves the rest as the file gives it. `problems` receives a short clause for
// each such thing ("" when all was well). Entries this version does not know (a newer version's)
// are no problem: `unknown`, when given, names them.
Preferences parse_preferences(const std::string& text, std::string& problems,
                              std::string* unknown = nullptr);
// The text of a settings file holding `prefs`, and every entry of `kept` (the text of an earlier
// file) that this version does not know, as it was.
std::string format_preferences(const Preferences& prefs, const std::string& kept = {});

// Where the file lives: settings.toml in the working folder when the game plays from it, else in
// ${XDG_CONFIG_HOME:-~/.config}/zentarok/ (made when first saved). Empty when neither can be
// worked out (no HOME), and then nothing is read or written.
void locate_preferences(bool in_working_folder);
// The file at `path` instead (tests); an empty path reads and writes nothing.
void set_preferences_path(const std::string& path);
const std::string& preferences_path();

// Reads the file into `preferences`, saying in one line on stderr what was wrong with it, if
// anything; a missing file says so too and leaves the defaults. Only a regular file is read: a
// pipe or a device in its place is refused at once.
void read_preferences();
// Writes `preferences` when they differ from what the file last held, with the entries it held
// that this version does not know; a failure says why in one line on stderr and the game goes
// on. A file read with something wrong in it is first kept aside (settings.toml.damaged, or
// .damaged-2, ... when that is taken), once. True when the file holds them afterwards.
bool save_preferences();
