#include <cstdio>

#include "frontend/frontend.h"
#include "frontend/menu_cursor.h"
#include "frontend/menu_list.h"
#include "frontend/text_fit.h"
#include "platform/platform.h"
#include "platform/text_catalogue.h"
#include "record/game.h"
#include "record/scenes.h"
#include "shared/assets.h"
#include "shared/preferences.h"
#include "shared/settings.h"
#include "shared/sound.h"

namespace {

enum ButtonsItem {
  BUTTONS_SHOT,
  BUTTONS_BOMB,
  BUTTONS_SLOW,
  BUTTONS_PAUSE,
  BUTTONS_DEAD_ZONE,
  BUTTONS_BACK,
  BUTTONS_ITEMS
};

// The options menu's rows, from the top.
constexpr int OPTIONS_TOP = 140;
constexpr int OPTIONS_SPACING = 56;
// The language the game speaks, after the Language row's label, in the bar's middle.
constexpr int LANGUAGE_VALUE_X = 200;
enum VolumeItem { VOLUME_MUSIC, VOLUME_EFFECTS, VOLUME_BACK, VOLUME_ITEMS };

// While the effects item is chosen the test sound plays once a second.
constexpr int TEST_SOUND_EVERY = 60;
// Below the page's panel, on the starry margin every page picture leaves.
constexpr int PAGE_KEYS_LINE_X = 28;
constexpr int PAGE_KEYS_LINE_Y = 460;

// The lowest held joypad button bit, or 0 when none is held. Only the pad's own buttons count:
// the keys that share bits with buttons are set on the Keyboard page.
int held_button() {
  const unsigned pad_alone = static_cast<unsigned>(pf->GetPadState(PAD_1));
  for (int bit = FIRST_BUTTON_BIT; bit < PAD_BITS; ++bit) {
    if (g.pad_hold[bit] >= 1 && (pad_alone >> bit & 1u) != 0) return bit;
  }
  return 0;
}

// "A" on a pad that names its buttons; otherwise the button counted from 1, as pads are labelled,
// in every language.
void button_text(int bit, char* out, size_t size) {
  const char* name = pf->PadButtonName(bit);
  if (name != nullptr)
    snprintf(out, size, "%s", name);
  else
    snprintf(out, size, tr("button %d"), bit - FIRST_BUTTON_BIT + 1);
}

void draw_button_line(int y, const char* line_format, int bit) {
  char button[32];
  button_text(bit, button, sizeof button);
  pf->DrawTextFormat(100, y, assets.color_white, line_format, button);
}

// The choice steps to the next language and is kept at once.
void switch_language() {
  const Language next = next_language(current_language());
  set_language(next);
  preferences.language_chosen = true;
  preferences.language = next;
  save_preferences();
}

void leave_options_to_title() {
  g.menu_cursor = 0;
  g.func_state = SCENE_TITLE;
  write_settings();
}

}  // namespace

void options_step() {
  menu_cursor_step(g.menu_cursor, OPTIONS_ITEMS);

  auto row = [](int item) { return OPTIONS_TOP + OPTIONS_SPACING * item; };
  pf->DrawImage(0, row(g.menu_cursor), assets.img_menu[0], 1);
  pf->DrawImage(245, 10, title_image(7), 1);
  pf->DrawImage(-10, row(OPTIONS_VOLUME), title_image(10), 1);
  pf->DrawImage(0, row(OPTIONS_BUTTONS), title_image(6), 1);
  for (int k = 0; k < OPTIONS_LABELS; ++k)
    pf->DrawImage(0, row(OPTIONS_KEYBOARD + k), options_label_image(k), 1);
  pf->DrawText(LANGUAGE_VALUE_X, row(OPTIONS_LANGUAGE) + BAR_TEXT_DROP,
               language_own_name(current_language()), assets.color_white, assets.color_black);
  pf->DrawImage(0, row(OPTIONS_BACK), title_image(2), 1);

  if (g.menu_cursor == OPTIONS_LANGUAGE && (left_pressed() || right_pressed())) {
    request_se(SE_SELECT);
    switch_language();
  } else if (confirm_pressed()) {
    request_se(SE_CONFIRM);
    switch (g.menu_cursor) {
      case OPTIONS_LANGUAGE:
        switch_language();
        break;
      case OPTIONS_VOLUME:
        g.menu_cursor = 0;
        g.func_state = SCENE_VOLUME;
        break;
      case OPTIONS_BUTTONS:
        g.menu_cursor = 0;
        g.func_state = SCENE_BUTTONS;
        break;
      case OPTIONS_KEYBOARD:
        g.menu_cursor = 0;
        g.func_state = SCENE_KEYBOARD;
        enter_keyboard_page();
        break;
      case OPTIONS_DISPLAY:
        g.menu_cursor = 0;
        g.func_state = SCENE_DISPLAY;
        break;
      default:
        leave_options_to_title();
        break;
    }
  } else if (cancel_pressed()) {
    request_se(SE_CONFIRM);
    leave_options_to_title();
  }
}

void buttons_step() {
  menu_cursor_step(g.menu_cursor, BUTTONS_ITEMS);

  const int bar_y = g.menu_cursor == BUTTONS_BACK ? 400 : 150 + 50 * g.menu_cursor;
  pf->DrawImage(80, bar_y, assets.img_menu[0], 1);
  pf->DrawImage(220, 10, title_image(6), 1);
  pf->DrawImage(80, 400, title_image(2), 1);
  draw_button_line(165, tr("Shot: %s"), config.pad.shot);
  draw_button_line(215, tr("Bomb: %s"), config.pad.bomb);
  draw_button_line(265, tr("Slow movement: %s"), config.pad.slow);
  draw_button_line(315, tr("Pause: %s"), config.pad.pause);
  pf->DrawTextFormat(100, 365, assets.color_white, tr("Stick dead zone: %d%%"),
                     preferences.stick_dead_zone);
  pf->DrawText(100, 455, tr("Joypad buttons: hold a button on a line. Keys: Options > Keyboard."),
               assets.color_white, 0);

  if (g.menu_cursor == BUTTONS_DEAD_ZONE &&
      adjust_value(preferences.stick_dead_zone, DEAD_ZONE_STEP, DEAD_ZONE_MIN, DEAD_ZONE_MAX)) {
    pf->SetStickDeadZone(preferences.stick_dead_zone);
    request_se(SE_SELECT);
  }

  const int bit = held_button();
  if (bit != 0) {
    request_se(SE_CONFIRM);
    int* const fields[] = {&config.pad.shot, &config.pad.bomb, &config.pad.slow, &config.pad.pause};
    if (g.menu_cursor < BUTTONS_DEAD_ZONE) *fields[g.menu_cursor] = bit;
  }

  // Tested after the capture, so a button just bound to shot already confirms.
  if (confirm_pressed()) {
    request_se(SE_CONFIRM);
    if (g.menu_cursor == BUTTONS_BACK) {
      g.menu_cursor = 0;
      g.func_state = SCENE_OPTIONS;
      save_preferences();
    }
  }
}

void volume_step() {
  menu_cursor_step(g.menu_cursor, VOLUME_ITEMS);

  pf->DrawImage(0, 200 + 100 * g.menu_cursor, assets.img_menu[0], 1);
  pf->DrawImage(220, 30, title_image(10), 1);
  pf->DrawImage(0, 200, title_image(11), 1);
  pf->DrawImage(0, 300, title_image(12), 1);
  pf->DrawImage(0, 400, title_image(2), 1);
  pf->DrawTextFormat(220, 220, assets.color_white, tr("%d %%"), config.bgm_volume / 2);
  pf->DrawTextFormat(220, 320, assets.color_white, tr("%d %%"), config.se_volume / 2);

  if (g.menu_cursor == VOLUME_MUSIC) {
    if (adjust_value(config.bgm_volume, VOLUME_STEP, 0, VOLUME_MAX)) {
      pf->SetSoundVolume(config.bgm_volume, assets.bgm_title);
      request_se(SE_SELECT);
    }
  } else if (g.menu_cursor == VOLUME_EFFECTS) {
    if (g.title_cnt % TEST_SOUND_EVERY == 0) request_se(SE_SHIP_HIT_HEAVY);
    if (adjust_value(config.se_volume, VOLUME_STEP, 0, VOLUME_MAX)) {
      // Only the test sound follows at once; every sound gets its level on the way out.
      pf->SetSoundVolume(2 * (config.se_volume / VOLUME_STEP), assets.se_handle[SE_SHIP_HIT_HEAVY]);
      request_se(SE_SELECT);
    }
  }

  if (confirm_pressed() && g.menu_cursor == VOLUME_BACK) {
    request_se(SE_CONFIRM);
    g.menu_cursor = 0;
    g.title_cnt = 0;
    g.func_state = SCENE_OPTIONS;
    apply_volumes();
    write_settings();
  }

  pf->DrawTextFormat(250, 460, assets.color_white, "%s", tr("↑↓: choose   ←→: adjust"));
  g.title_cnt += 1;
}

void pages_step() {
  g.menu_cursor += cursor_move(right_pressed(), left_pressed());
  wrap_cursor(g.menu_cursor, 0, INSTRUCTION_PAGES - 1);

  pf->DrawImage(0, 0, title_image(FIRST_INSTRUCTION_IMAGE + g.menu_cursor), 0);
  pf->DrawText(PAGE_KEYS_LINE_X, PAGE_KEYS_LINE_Y,
               tr("Keys: Options > Keyboard   F11: full screen   F12: screenshot"),
               assets.color_white, 0);

  if (cancel_pressed()) {
    request_se(SE_CONFIRM);
    back_to_title();
  }
}
