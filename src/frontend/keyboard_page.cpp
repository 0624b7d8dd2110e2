// Options > Keyboard: a key for each of the eight actions. Confirm on an action, then press the
// key: a key another action has is swapped with it, a key that cannot be bound is refused, and a
// word says which. While the page is open the keys are read as they are (the arrows, Z, X and
// Escape work here whatever is bound); leaving it saves the layout and lays it on the keyboard.
#include <cstdio>

#include "frontend/frontend.h"
#include "frontend/key_labels.h"
#include "frontend/menu_cursor.h"
#include "frontend/side_screens.h"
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

constexpr int ROWS_TOP = 56;
constexpr int ROW_SPACING = 38;
// How long the answer to a change stays on screen.
constexpr int WORD_FRAMES = 120;
constexpr int WORD_X = 260;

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

void leave() {
  page = KeyboardPage{};
  save_preferences();
  pf->SetKeyLayout(preferences.keys);
  g.menu_cursor = 0;
  g.func_state = SCENE_OPTIONS;
}

void draw() {
  draw_text_page_frame(tr("Keyboard"), page.waiting
                                           ? tr("Press the key for this action")
                                           : tr("Up/Down: choose    Z: change    X: back"));
  for (int a = 0; a < KEY_ACTIONS; ++a) {
    const bool chosen = g.menu_cursor == a;
    const char* value = chosen && page.waiting ? "..." : key_label(preferences.keys.key[a]);
    draw_text_row(a, ROWS_TOP, ROW_SPACING, chosen, tr(ACTION_LABELS[a]), value);
  }
  draw_text_row(KEYS_RESET, ROWS_TOP, ROW_SPACING, g.menu_cursor == KEYS_RESET,
                tr("Reset to defaults"), nullptr);
  draw_text_row(KEYS_BACK, ROWS_TOP, ROW_SPACING, g.menu_cursor == KEYS_BACK, tr("Back"), nullptr);
  if (page.word_frames > 0) {
    pf->DrawText(WORD_X, 30, page.word, pf->GetColorValue(255, 224, 128), 0);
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
      take_key(g.menu_cursor, code);
      request_se(SE_CONFIRM);
    }
    draw();
    return;
  }
  menu_cursor_step(g.menu_cursor, KEYS_ITEMS);
  if (confirm_pressed()) {
    request_se(SE_CONFIRM);
    if (g.menu_cursor < KEY_ACTIONS) {
      page.waiting = true;
    } else if (g.menu_cursor == KEYS_RESET) {
      preferences.keys = default_key_layout();
      say(tr("Every action is back on its own key"));
    } else {
      leave();
      return;
    }
  } else if (cancel_pressed()) {
    request_se(SE_CONFIRM);
    leave();
    return;
  }
  draw();
}
