// Handle tables of every image and sound, filled once at start-up.
#pragma once

#include "record/enemy_state.h"
#include "shared/sound.h"

// A picture with words in it comes in each language: the English one under img/, the Japanese one
// at the same place under img/ja/ (img/title/title7.png and img/ja/title/title7.png).
constexpr const char* PICTURE_FOLDER = "img/";
constexpr const char* JAPANESE_PICTURE_FOLDER = "img/ja/";

constexpr int TITLE_IMAGE_COUNT = 19;
// The title pictures without words: the sky drifting behind the menu and the moon over it.
constexpr int TITLE_SKY_IMAGE = 8;
constexpr int TITLE_MOON_IMAGE = 9;
// The instruction pages, each a whole screen: img/title/title13.png to title17.png.
constexpr int FIRST_INSTRUCTION_IMAGE = 13;
constexpr int INSTRUCTION_PAGES = 5;
// The title's later items (practice, replays, records): img/title/title19.png onward.
constexpr int TITLE_EXTRA_ITEMS = 3;
// The Options rows' later labels (Keyboard, Display, Language): img/title/title22.png onward.
constexpr int OPTIONS_LABELS = 3;
constexpr int SHIP_CELLS = 6;
constexpr int ENEMY_IMAGE_SETS = 3;
constexpr int ENEMY_CELLS = 3;
constexpr int BULLET_COLORS = 5;
constexpr int ITEM_IMAGE_SLOTS = 4;  // indexed by item kind 0, 1, 3
constexpr int STAGE_CLEAR_TILES = 192;
constexpr int HIT_EFFECT_CELLS = 8;
constexpr int HIT_EFFECT_BIG_CELLS = 20;
constexpr int DIGIT_CELLS = 10;
constexpr int BOARD_PIECES = 4;
constexpr int MENU_IMAGES = 6;
// The one menu picture without words: the cursor bar.
constexpr int MENU_CURSOR_BAR = 0;

struct Assets {
  int img_loading;
  int img_loading_spin;
  int img_title[TITLE_IMAGE_COUNT];
  int img_title_extra[TITLE_EXTRA_ITEMS];
  int img_ship[SHIP_CELLS];
  int img_shot;
  int img_hit_mark;
  int img_enemy[ENEMY_IMAGE_SETS][ENEMY_CELLS];
  int img_boss;
  int img_boss_hp;
  int img_boss_hp_card;
  int img_bullet[BULLET_KIND_COUNT][BULLET_COLORS];
  int img_item[ITEM_IMAGE_SLOTS];
  int img_back;
  int img_back_fixed;
  int img_stage_clear[STAGE_CLEAR_TILES];
  int img_hit_effect[HIT_EFFECT_CELLS];
  int img_hit_effect_big[HIT_EFFECT_BIG_CELLS];
  int img_bomb;
  int img_digit[DIGIT_CELLS];
  int img_board[BOARD_PIECES];
  int img_gauge_hp;
  int img_gauge_hp_frame;
  int img_gauge_bomb;
  int img_gauge_life;
  int img_menu[MENU_IMAGES];
  int img_capture;
  unsigned color_white;
  unsigned color_black;
  int se_handle[SOUND_ID_COUNT];
  int bgm_title;
  int bgm_stage;
  int bgm_boss;
  // The Japanese pictures of the tables above, loaded after every other handle; a picture without
  // words stands for itself here.
  int img_title_ja[TITLE_IMAGE_COUNT];
  int img_title_extra_ja[TITLE_EXTRA_ITEMS];
  int img_menu_ja[MENU_IMAGES];
  // The Options rows' later labels in English, then in Japanese, loaded last of all.
  int img_options_label[OPTIONS_LABELS];
  int img_options_label_ja[OPTIONS_LABELS];
};

extern Assets assets;

// Every handle invalid; what the game holds before anything loads.
void assets_invalidate();
// The loading scene's loads: the two loading-screen images synchronously, then the whole queue.
void load_loading_screen_images();
void queue_all_assets();
// The pictures of the screens beside the game and the Japanese pictures. Loaded after every other
// handle is handed out, so the handles the game record holds (and replays keep) are the same as
// without them.
void queue_extra_assets();
// What to draw for img_title[k], img_title_extra[k], img_menu[k] and img_options_label[k]: the
// picture whose words are
// in the language the game speaks now.
int title_image(int k);
int title_extra_image(int k);
int menu_image(int k);
int options_label_image(int k);
// One frame of the loading screen.
void draw_loading_screen();
