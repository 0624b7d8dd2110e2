#include <algorithm>
#include <cmath>

#include "files/records.h"
#include "frontend/frontend.h"
#include "frontend/menu_cursor.h"
#include "frontend/menu_list.h"
#include "frontend/side_screens.h"
#include "platform/platform.h"
#include "platform/text_catalogue.h"
#include "player/ship.h"
#include "record/game.h"
#include "record/scenes.h"
#include "record/state_check.h"
#include "shared/assets.h"
#include "shared/sound.h"

namespace {

// One title cycle: fade in over the first frames, pulse, fade out over the last ones, start over.
constexpr int TITLE_CYCLE = 3200;
constexpr int FADE_IN_END = 120;
constexpr int FADE_OUT_START = 3080;
constexpr int FADE_STEP = 2;
constexpr int ALPHA_AT_START = 2;
// The pulse swings 30 either side of 225 once every 180 frames.
constexpr int PULSE_PERIOD = 180;
constexpr double PULSE_DEPTH = 30.0;
constexpr double PULSE_MID = 225.0;
constexpr double RISE_PER_FRAME = 0.07;
constexpr int SHIP_CELL_FRAMES = 6;
constexpr float SHIP_SCALE = 0.7f;
// The drifting picture: 80 px sideways over 1000 frames, 10 px up and down over 500.
constexpr int DRIFT_X_FRAMES = 1000;
constexpr int DRIFT_Y_FRAMES = 500;

enum TitleItem {
  ITEM_START,
  ITEM_OPTIONS,
  ITEM_PAGES,
  ITEM_PRACTICE,
  ITEM_REPLAYS,
  ITEM_RECORDS,
  ITEM_EXIT,
  TITLE_ITEMS
};
// Start, options and instructions keep their places; practice goes under them and the rest in a
// second column to the right, exit last. The cursor bar starts 30 px left of its item.
constexpr int ITEMS_PER_COLUMN = 4;
constexpr int ITEM_TOP = 250;
constexpr int ITEM_STEP = 50;
constexpr int ITEM_X[2] = {30, 330};
constexpr int BAR_LEFT_OF_ITEM = 30;
// The difficulty menu: its heading, and its two pictures under it.
constexpr int DIFFICULTY_HEADING_X = 220, DIFFICULTY_HEADING_Y = 60;
constexpr int DIFFICULTY_TOP = 300, DIFFICULTY_STEP = 50, DIFFICULTY_X = 30;

int item_x(int k) {
  return ITEM_X[k / ITEMS_PER_COLUMN];
}
int item_y(int k) {
  return ITEM_TOP + ITEM_STEP * (k % ITEMS_PER_COLUMN);
}

void title_animate(int c) {
  if (c == 0) {
    g.title_alpha = ALPHA_AT_START;
    g.title_rise = 0;
  } else if (c <= FADE_IN_END) {
    // Coming back from a menu that leaves the cycle running, the fade goes on from the pulse: it
    // stops at full, which is as bright as the picture is drawn anyway.
    g.title_alpha = std::min(g.title_alpha + FADE_STEP, ALPHA_LIMIT);
  } else if (c < FADE_OUT_START) {
    g.title_alpha = static_cast<int>(
        PULSE_DEPTH * std::sin((g.global_frame % PULSE_PERIOD) * turn_in(PULSE_PERIOD)) +
        PULSE_MID);
  } else {
    g.title_alpha -= FADE_STEP;
  }
  if (c > 0) g.title_rise -= RISE_PER_FRAME;
}

void title_draw(int c) {
  const int items[TITLE_ITEMS] = {title_image(1),       title_image(7),       title_image(18),
                                  title_extra_image(0), title_extra_image(1), title_extra_image(2),
                                  title_image(2)};
  pf->DrawImage(item_x(g.menu_cursor) - BAR_LEFT_OF_ITEM, item_y(g.menu_cursor), assets.img_menu[0],
                1);
  for (int k = 0; k < TITLE_ITEMS; ++k) pf->DrawImage(item_x(k), item_y(k), items[k], 1);

  const int ship_cell = (c % (2 * SHIP_CELL_FRAMES)) / SHIP_CELL_FRAMES;
  pf->SetBlendMode(BLEND_ALPHA, g.title_alpha);
  pf->DrawImageRotatedF(528, 102, 0.5, 0, title_image(0), 1, 0);
  pf->DrawImageRotatedF(528, 480 + g.title_rise, SHIP_SCALE, 0, assets.img_ship[ship_cell], 1, 0);
  pf->SetBlendMode(BLEND_NONE, 0);

  const int drift_x = static_cast<int>(80 * std::sin(c * turn_in(DRIFT_X_FRAMES)) - 70);
  const int drift_y = static_cast<int>(10 * std::sin(c * turn_in(DRIFT_Y_FRAMES)) + 90);
  pf->DrawImage(drift_x, drift_y, assets.img_title[TITLE_SKY_IMAGE], 0);
  pf->DrawImage(0, 30, assets.img_title[TITLE_MOON_IMAGE], 1);
  pf->DrawTextFormat(340, 195, assets.color_white, tr("Trial edition  Ver:%s"), GAME_VERSION);
}

void open_side_screen(int scene) {
  g.func_state = scene;
  g.menu_cursor = 0;
  g.title_cnt = 1;
  enter_side_screen(scene);
}

}  // namespace

bool watch_opened_replay() {
  if (opened_replay.empty()) return false;
  // The replay list stands behind the viewer, so leaving the replay goes where it goes from there.
  open_side_screen(SCENE_REPLAYS);
  side.watch_request = opened_replay;
  opened_replay.clear();
  return true;
}

void title_step() {
  menu_cursor_step(g.menu_cursor, TITLE_ITEMS);

  int c = g.title_cnt;
  if (c == TITLE_CYCLE) {
    g.title_cnt = 0;
    c = 0;
  }
  title_animate(c);
  title_draw(c);

  if (confirm_pressed()) {
    request_se(SE_CONFIRM);
    switch (g.menu_cursor) {
      case ITEM_START:
        g.func_state = SCENE_DIFFICULTY;
        g.title_cnt = 1;
        return;
      case ITEM_OPTIONS:
        g.menu_cursor = 0;
        g.func_state = SCENE_OPTIONS;
        g.title_cnt = 1;
        return;
      case ITEM_PAGES:
        g.menu_cursor = 0;
        g.func_state = SCENE_PAGES;
        g.title_cnt = 1;
        return;
      case ITEM_PRACTICE:
      case ITEM_REPLAYS:
      case ITEM_RECORDS: {
        const int scenes[] = {SCENE_PRACTICE, SCENE_REPLAYS, SCENE_RECORDS};
        open_side_screen(scenes[g.menu_cursor - ITEM_PRACTICE]);
        return;
      }
      default:
        g.quit_request = 1;
        break;
    }
  }
  g.title_cnt += 1;
}

const char* difficulty_name(int difficulty) {
  return difficulty == 0 ? tr("Normal") : tr("Hard");
}

void back_to_title() {
  g.title_cnt = 0;
  g.menu_cursor = 0;
  g.func_state = SCENE_TITLE;
}

MenuList difficulty_list() {
  MenuList list{};
  list.bar_x = 0;
  list.top = DIFFICULTY_TOP + BAR_TEXT_DROP;
  list.row_h = DIFFICULTY_STEP;
  list.shown = list.count = DIFFICULTY_COUNT;
  list.columns = 1;
  list.column[0] = {DIFFICULTY_X, SCREEN_W};
  list.ends = ListEnds::Wrap;
  list.fill = [](int difficulty, ListRow& row) { row.picture = title_image(4 + difficulty); };
  return list;
}

void draw_difficulty_menu(int cursor) {
  const MenuList list = difficulty_list();
  pf->DrawImage(DIFFICULTY_HEADING_X, DIFFICULTY_HEADING_Y, title_image(3), 1);
  list_draw(list, cursor, 0);
}

void difficulty_step() {
  menu_cursor_step(g.menu_cursor, DIFFICULTY_COUNT);
  draw_difficulty_menu(g.menu_cursor);

  if (confirm_pressed()) {
    request_se(SE_CONFIRM);
    g.difficulty = g.menu_cursor == 0 ? 0 : 1;
    g.player.hp = player_hp_max();
    g.menu_cursor = 0;
    pf->StopSound(assets.bgm_title);
    g.func_state = SCENE_PLAY;
  } else if (cancel_pressed()) {
    request_se(SE_CONFIRM);
    back_to_title();
  }
}
