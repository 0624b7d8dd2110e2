#include "frontend/frontend.h"
#include "frontend/menu_cursor.h"
#include "platform/platform.h"
#include "platform/text_catalogue.h"
#include "shell/assets.h"
#include "shell/game.h"
#include "shell/scenes.h"
#include "shell/settings.h"
#include "shell/sound.h"

namespace {

enum OptionsItem { OPTIONS_VOLUME, OPTIONS_BUTTONS, OPTIONS_BACK, OPTIONS_ITEMS };
enum ButtonsItem {
  BUTTONS_SHOT,
  BUTTONS_BOMB,
  BUTTONS_SLOW,
  BUTTONS_PAUSE,
  BUTTONS_BACK,
  BUTTONS_ITEMS
};
enum VolumeItem { VOLUME_MUSIC, VOLUME_EFFECTS, VOLUME_BACK, VOLUME_ITEMS };

// While the effects item is chosen the test sound plays once a second.
constexpr int TEST_SOUND_EVERY = 60;
constexpr int PAGE_COUNT = 5;
constexpr int FIRST_PAGE_IMAGE = 13;
// Below the page's panel, on the starry margin every page picture leaves.
constexpr int PAGE_KEYS_LINE_X = 28;
constexpr int PAGE_KEYS_LINE_Y = 460;

// The lowest held button bit, or 0 when none is held.
int held_button() {
  for (int bit = FIRST_BUTTON_BIT; bit < PAD_BITS; ++bit) {
    if (g.pad_hold[bit] >= 1) return bit;
  }
  return 0;
}

// Left lowers and right raises by one step within 0..VOLUME_MAX; true when the value changed.
bool adjust_volume(int& volume) {
  if (left_pressed() && volume >= VOLUME_STEP) {
    volume -= VOLUME_STEP;
    return true;
  }
  if (right_pressed() && volume <= VOLUME_MAX - VOLUME_STEP) {
    volume += VOLUME_STEP;
    return true;
  }
  return false;
}

void leave_options_to_title() {
  g.menu_cursor = 0;
  g.func_state = SCENE_TITLE;
  write_settings();
}

}  // namespace

void options_step() {
  menu_cursor_step(g.menu_cursor, OPTIONS_ITEMS);

  pf->DrawImage(0, 200 + 100 * g.menu_cursor, assets.img_menu[0], 1);
  pf->DrawImage(245, 10, assets.img_title[7], 1);
  pf->DrawImage(-10, 200, assets.img_title[10], 1);
  pf->DrawImage(0, 300, assets.img_title[6], 1);
  pf->DrawImage(0, 400, assets.img_title[2], 1);

  if (confirm_pressed()) {
    request_se(SE_CONFIRM);
    switch (g.menu_cursor) {
      case OPTIONS_VOLUME:
        g.menu_cursor = 0;
        g.func_state = SCENE_VOLUME;
        break;
      case OPTIONS_BUTTONS:
        g.menu_cursor = 0;
        g.func_state = SCENE_BUTTONS;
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
  pf->DrawImage(220, 10, assets.img_title[6], 1);
  pf->DrawImage(80, 400, assets.img_title[2], 1);
  pf->DrawTextFormat(100, 165, assets.color_white, tr("Shot button: %d"), config.pad.shot);
  pf->DrawTextFormat(100, 215, assets.color_white, tr("Bomb button: %d"), config.pad.bomb);
  pf->DrawTextFormat(100, 265, assets.color_white, tr("Slow movement button: %d"), config.pad.slow);
  pf->DrawTextFormat(100, 315, assets.color_white, tr("Pause button: %d"), config.pad.pause);

  const int bit = held_button();
  if (bit != 0) {
    request_se(SE_CONFIRM);
    int* const fields[] = {&config.pad.shot, &config.pad.bomb, &config.pad.slow, &config.pad.pause};
    if (g.menu_cursor < BUTTONS_BACK) *fields[g.menu_cursor] = bit;
  }

  // Tested after the capture, so a button just bound to shot already confirms.
  if (confirm_pressed()) {
    request_se(SE_CONFIRM);
    if (g.menu_cursor == BUTTONS_BACK) {
      g.menu_cursor = 0;
      g.func_state = SCENE_OPTIONS;
    }
  }
}

void volume_step() {
  menu_cursor_step(g.menu_cursor, VOLUME_ITEMS);

  pf->DrawImage(0, 200 + 100 * g.menu_cursor, assets.img_menu[0], 1);
  pf->DrawImage(220, 30, assets.img_title[10], 1);
  pf->DrawImage(0, 200, assets.img_title[11], 1);
  pf->DrawImage(0, 300, assets.img_title[12], 1);
  pf->DrawImage(0, 400, assets.img_title[2], 1);
  pf->DrawTextFormat(220, 220, assets.color_white, tr("%d %%"), config.bgm_volume / 2);
  pf->DrawTextFormat(220, 320, assets.color_white, tr("%d %%"), config.se_volume / 2);

  if (g.menu_cursor == VOLUME_MUSIC) {
    if (adjust_volume(config.bgm_volume)) {
      pf->SetSoundVolume(config.bgm_volume, assets.bgm_title);
      request_se(SE_SELECT);
    }
  } else if (g.menu_cursor == VOLUME_EFFECTS) {
    if (g.title_cnt % TEST_SOUND_EVERY == 0) request_se(SE_SHIP_HIT_HEAVY);
    if (adjust_volume(config.se_volume)) {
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
  wrap_cursor(g.menu_cursor, 0, PAGE_COUNT - 1);

  pf->DrawImage(0, 0, assets.img_title[FIRST_PAGE_IMAGE + g.menu_cursor], 0);
  pf->DrawText(PAGE_KEYS_LINE_X, PAGE_KEYS_LINE_Y,
               tr("Keys: Options > Keyboard   F11: full screen   F12: screenshot"),
               assets.color_white, 0);

  if (cancel_pressed()) {
    request_se(SE_CONFIRM);
    g.title_cnt = 0;
    g.menu_cursor = 0;
    g.func_state = SCENE_TITLE;
  }
}
