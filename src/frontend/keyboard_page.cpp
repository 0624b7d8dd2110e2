// Options > Keyboard: a key for each of the eight actions. Confirm on an action, then press the
// key: a key another action has is swapped with it, a key that cannot be bound is refused, and a
// word says which. While the page is open the keys are read as they are (the arrows, Z, X and
// Escape work here whatever is bound); leaving it saves the layout and lays it on the keyboard.
#include <cstdio>

#include "frontend/frontend.h"
#include "frontend/key_labels.h"
#include "frontend/menu_cursor.h"
#include "frontend/side_screens.h"
#include "frontend/text_fit.h"
#include "frontend/text_rows.h"
#include "platform/key_codes.h"
#include "platform/platform.h"
#include "platform/text_catalogue.h"
#include "record/game.h"
#include "record/scenes.h"
#include "shared/preferences.h"
#include "shared/sound.h"

namespace {

constexpr int KEYS_RESET = KEY_ACTIONS;
constexpr int KEYS_BACK = KEY_ACTIONS + 1;
constexpr int KEYS_ITEMS = KEY_ACTIONS + 2;

// How long the answer to a change stays on screen.
constexpr int WORD_FRAMES = 120;
constexpr int WORD_X = 260, WORD_Y = 30;

constexpr const char* ACTION_LABELS[KEY_ACTIONS] = {
    N_("Up"),   N_("Down"), N_("Left"),          N_("Right"),
    N_("Shot"), N_("Bomb"), N_("Slow movement"), N_("Pause")};

// The page's own moment, outside the game record: it never touches play.
KeyboardPage& page = side.keyboard;

void say(const char* text) {
  snprintf(page.word, sizeof page.word, "%s", text);
  page.word_frames = WORD_FRAMES;
}

// The lowest key pressed this frame, or 0.
int key_pressed_now() {
  for (int code = 1; code < KEY_COUNT; ++code)
    if (g.key_hold[code] == 1) return code;
  return 0;
}

void take_key(int action, int code) {
  int other = -1;
  char text[96];
  switch (bind_key(preferences.keys, action, code, &other)) {
    case BindResult::SWAPPED:
      snprintf(text, sizeof text, tr("Swapped: %s is now on %s"), tr(ACTION_LABELS[other]),
               key_label(preferences.keys.key[other]));
      break;
    case BindResult::REFUSED:
      snprintf(text, sizeof text, "%s", tr("Refused: that key cannot be used"));
      break;
    case BindResult::UNCHANGED:
      snprintf(text, sizeof text, "%s", tr("Unchanged"));
      break;
    default:
      snprintf(text, sizeof text, "%s", tr("Set"));
      break;
  }
  say(text);
}

// Back to Options, on the Keyboard row.
void leave() {
  page = KeyboardPage{};
  save_preferences();
  pf->SetKeyLayout(preferences.keys);
  g.menu_cursor = OPTIONS_KEYBOARD;
  g.func_state = SCENE_OPTIONS;
}

void fill_row(int item, ListRow& row) {
  if (item < KEY_ACTIONS) {
    snprintf(row.cell[0], LIST_CELL_BYTES, "%s", tr(ACTION_LABELS[item]));
    const bool waiting_here = page.waiting && side.keyboard_cursor == item;
    snprintf(row.cell[1], LIST_CELL_BYTES, "%s",
             waiting_here ? "..." : key_label(preferences.keys.key[item]));
  } else {
    snprintf(row.cell[0], LIST_CELL_BYTES, "%s",
             item == KEYS_RESET ? tr("Reset to defaults") : tr("Back"));
  }
}

const MenuList& keys_list() {
  static const MenuList list = text_page_list(KEYS_ITEMS, fill_row);
  return list;
}

void draw() {
  draw_text_page_frame(tr("Keyboard"), page.waiting
                                           ? tr("Press the key for this action")
                                           : tr("Up/Down: choose    Z: change    X/Esc: back"));
  list_draw(keys_list(), side.keyboard_cursor, 0);
  if (page.word_frames > 0) {
    draw_fitted_text(WORD_X, WORD_Y, SCREEN_W - WORD_X, page.word,
                     pf->GetColorValue(255, 224, 128));
    page.word_frames -= 1;
  }
}

}  // namespace

void enter_keyboard_page() {
  page = KeyboardPage{};
  // The keys as they are, so the page sees the key pressed and the menu keys are themselves.
  pf->SetKeyLayout(default_key_layout());
}

void keyboard_step() {
  if (page.waiting) {
    const int code = key_pressed_now();
    if (code != 0) {
      page.waiting = false;
      take_key(side.keyboard_cursor, code);
      request_se(SE_CONFIRM);
    }
    draw();
    return;
  }
  int top = 0;
  const ListInput in = list_step(keys_list(), side.keyboard_cursor, top);
  if (in.back || (in.confirm && side.keyboard_cursor == KEYS_BACK)) {
    leave();
    return;
  }
  if (in.confirm && side.keyboard_cursor < KEY_ACTIONS) {
    page.waiting = true;
  } else if (in.confirm && side.keyboard_cursor == KEYS_RESET) {
    preferences.keys = default_key_layout();
    say(tr("Every action is back on its own key"));
  }
  draw();
}
