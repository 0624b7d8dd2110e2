#include "shared/assets.h"

#include <cstdio>

#include "platform/platform.h"
#include "platform/text_catalogue.h"
#include "record/game.h"
#include "shared/sound.h"

Assets assets;

namespace {

constexpr double LOADING_SPIN_STEP = PI / 55;  // one turn every 110 frames

struct CellSheet {
  const char* path;
  int* out;
  int total, across, down, cell_w, cell_h;
};

constexpr int SOUND_BUFFERS = 3;

void load_cells(const CellSheet& sheet) {
  pf->LoadImageCells(sheet.path, sheet.total, sheet.across, sheet.down, sheet.cell_w, sheet.cell_h,
                     sheet.out);
}

// The numbered pictures of the menus, inside a language's picture folder.
constexpr const char* TITLE_IMAGE_FILE = "title/title%d.png";
constexpr const char* MENU_IMAGE_FILE = "board/menu%d.png";

int load_numbered(const char* folder, const char* file, int k) {
  char name[64], path[80];
  snprintf(name, sizeof name, file, k);
  snprintf(path, sizeof path, "%s%s", folder, name);
  return pf->LoadImage(path);
}

// The Japanese picture of a picture with words; one without words serves both languages.
int japanese_twin(bool has_words, int english, const char* file, int k) {
  return has_words ? load_numbered(JAPANESE_PICTURE_FOLDER, file, k) : english;
}

bool japanese() {
  return current_language() == Language::JAPANESE;
}

// Pictures a player may never see wait for their first draw to be decoded, so they cost neither
// start-up time nor memory until then: those in the language not spoken at start, and the
// instruction pages. Only when they are made changes; their handles are the same either way.
bool instruction_page(int k) {
  return k >= FIRST_INSTRUCTION_IMAGE && k < FIRST_INSTRUCTION_IMAGE + INSTRUCTION_PAGES;
}
bool title_image_has_words(int k) {
  return k != TITLE_SKY_IMAGE && k != TITLE_MOON_IMAGE;
}
bool menu_image_has_words(int k) {
  return k != MENU_CURSOR_BAR;
}

}  // namespace

void assets_invalidate() {
  int* handles = reinterpret_cast<int*>(&assets);
  // Every member but the two colours is an int handle.
  for (size_t i = 0; i < sizeof(Assets) / sizeof(int); ++i) handles[i] = INVALID_HANDLE;
  assets.color_white = 0;
  assets.color_black = 0;
}

void load_loading_screen_images() {
  // Only the language spoken at start is ever shown here, so only its picture is loaded: the
  // handles after it stay the same numbers in either language.
  char path[64];
  snprintf(path, sizeof path, "%stitle/nowloading.png",
           japanese() ? JAPANESE_PICTURE_FOLDER : PICTURE_FOLDER);
  assets.img_loading = pf->LoadImage(path);
  assets.img_loading_spin = pf->LoadImage("img/title/nowloading1.png");
}

void queue_extra_assets() {
  pf->SetLoadOnFirstDraw(japanese() ? 1 : 0);
  for (int k = 0; k < TITLE_EXTRA_ITEMS; ++k)
    assets.img_title_extra[k] =
        load_numbered(PICTURE_FOLDER, TITLE_IMAGE_FILE, TITLE_IMAGE_COUNT + k);
  for (int k = 0; k < TITLE_IMAGE_COUNT; ++k) {
    pf->SetLoadOnFirstDraw(!japanese() || instruction_page(k) ? 1 : 0);
    assets.img_title_ja[k] =
        japanese_twin(title_image_has_words(k), assets.img_title[k], TITLE_IMAGE_FILE, k);
  }
  pf->SetLoadOnFirstDraw(japanese() ? 0 : 1);
  for (int k = 0; k < TITLE_EXTRA_ITEMS; ++k)
    assets.img_title_extra_ja[k] =
        japanese_twin(true, assets.img_title_extra[k], TITLE_IMAGE_FILE, TITLE_IMAGE_COUNT + k);
  for (int k = 0; k < MENU_IMAGES; ++k)
    assets.img_menu_ja[k] =
        japanese_twin(menu_image_has_words(k), assets.img_menu[k], MENU_IMAGE_FILE, k);
  // Added after the Japanese pictures, so that every handle before them stays as it was; the
  // labels of the language not spoken at start, too, wait for their first draw.
  constexpr int first_label = TITLE_IMAGE_COUNT + TITLE_EXTRA_ITEMS;
  pf->SetLoadOnFirstDraw(japanese() ? 1 : 0);
  for (int k = 0; k < OPTIONS_LABELS; ++k)
    assets.img_options_label[k] = load_numbered(PICTURE_FOLDER, TITLE_IMAGE_FILE, first_label + k);
  pf->SetLoadOnFirstDraw(japanese() ? 0 : 1);
  for (int k = 0; k < OPTIONS_LABELS; ++k)
    assets.img_options_label_ja[k] =
        load_numbered(JAPANESE_PICTURE_FOLDER, TITLE_IMAGE_FILE, first_label + k);
  pf->SetLoadOnFirstDraw(0);
}

int title_image(int k) {
  return japanese() ? assets.img_title_ja[k] : assets.img_title[k];
}

int title_extra_image(int k) {
  return japanese() ? assets.img_title_extra_ja[k] : assets.img_title_extra[k];
}

int menu_image(int k) {
  return japanese() ? assets.img_menu_ja[k] : assets.img_menu[k];
}

int options_label_image(int k) {
  return japanese() ? assets.img_options_label_ja[k] : assets.img_options_label[k];
}

void queue_all_assets() {
  char path[64];
  pf->SetAsyncLoading(1);
  for (int k = 0; k < TITLE_IMAGE_COUNT; ++k) {
    pf->SetLoadOnFirstDraw(instruction_page(k) || (japanese() && title_image_has_words(k)) ? 1 : 0);
    assets.img_title[k] = load_numbered(PICTURE_FOLDER, TITLE_IMAGE_FILE, k);
  }
  pf->SetLoadOnFirstDraw(0);
  load_cells({"img/prayer/ship.png", assets.img_ship, SHIP_CELLS, 2, 3, 60, 60});
  assets.img_shot = pf->LoadImage("img/prayer/bl_00.png");
  assets.img_hit_mark = pf->LoadImage("img/prayer/atari.png");
  for (int k = 0; k < ENEMY_IMAGE_SETS; ++k) {
    snprintf(path, sizeof path, "img/enemy/%d.png", k);
    load_cells({path, assets.img_enemy[k], ENEMY_CELLS, ENEMY_CELLS, 1, 32, 32});
  }
  assets.img_boss = pf->LoadImage("img/boss/boss0.png");
  assets.img_boss_hp = pf->LoadImage("img/boss/hp.png");
  assets.img_boss_hp_card = pf->LoadImage("img/boss/hp_boss.png");
  load_cells({"img/bullet/b0.png", assets.img_bullet[0], BULLET_COLORS, BULLET_COLORS, 1, 38, 38});
  load_cells({"img/bullet/b1.png", assets.img_bullet[1], BULLET_COLORS, BULLET_COLORS, 1, 22, 22});
  load_cells({"img/bullet/b2.png", assets.img_bullet[2], BULLET_COLORS, BULLET_COLORS, 1, 14, 18});
  load_cells({"img/bullet/b3.png", assets.img_bullet[3], BULLET_COLORS, BULLET_COLORS, 1, 12, 18});
  assets.img_item[ITEM_SMALL_POWER] = pf->LoadImage("img/item/p0.png");
  assets.img_item[ITEM_HP] = pf->LoadImage("img/item/p1.png");
  assets.img_item[ITEM_LARGE_POWER] = pf->LoadImage("img/item/p3.png");
  assets.img_back = pf->LoadImage("img/back/back0.png");
  assets.img_back_fixed = pf->LoadImage("img/back/kotei0.png");
  load_cells({"img/back/stage_clear_graph.png", assets.img_stage_clear, STAGE_CLEAR_TILES, 16, 12,
              40, 40});
  load_cells({"img/effect/hit_effect.png", assets.img_hit_effect, HIT_EFFECT_CELLS,
              HIT_EFFECT_CELLS, 1, 96, 96});
  load_cells({"img/effect/hit_effect1.png", assets.img_hit_effect_big, HIT_EFFECT_BIG_CELLS, 10, 2,
              192, 192});
  assets.img_bomb = pf->LoadImage("img/effect/bom0.png");
  load_cells({"img/num/2.png", assets.img_digit, DIGIT_CELLS, DIGIT_CELLS, 1, 16, 18});
  assets.img_board[0] = pf->LoadImage("img/board/10.png");
  assets.img_board[1] = pf->LoadImage("img/board/11.png");
  assets.img_board[2] = pf->LoadImage("img/board/12.png");
  assets.img_board[3] = pf->LoadImage("img/board/20.png");
  assets.img_gauge_hp = pf->LoadImage("img/board/gauge0.png");
  assets.img_gauge_hp_frame = pf->LoadImage("img/board/gauge1.png");
  assets.img_gauge_bomb = pf->LoadImage("img/board/bom_gauge0.png");
  assets.img_gauge_life = pf->LoadImage("img/board/zanki_gauge.png");
  for (int k = 0; k < MENU_IMAGES; ++k) {
    pf->SetLoadOnFirstDraw(japanese() && menu_image_has_words(k) ? 1 : 0);
    assets.img_menu[k] = load_numbered(PICTURE_FOLDER, MENU_IMAGE_FILE, k);
  }
  pf->SetLoadOnFirstDraw(0);
  assets.color_white = pf->GetColorValue(255, 255, 255);
  assets.color_black = pf->GetColorValue(0, 0, 0);

  for (const SoundEffect& effect : kSoundEffects)
    assets.se_handle[effect.id] = pf->LoadSound(effect.path, SOUND_BUFFERS);
  pf->SetSoundLoadMode(SOUND_LOAD_STREAM);
  assets.bgm_stage = pf->LoadSound(STAGE_MUSIC.path, SOUND_BUFFERS);
  assets.bgm_boss = pf->LoadSound(BOSS_MUSIC.path, SOUND_BUFFERS);
  assets.bgm_title = pf->LoadSound(TITLE_MUSIC.path, SOUND_BUFFERS);
  pf->SetAsyncLoading(0);
}

void draw_loading_screen() {
  pf->DrawImage(340, 380, assets.img_loading, 0);
  pf->DrawImageRotated(590, 440, 1.0, g.load_frame * LOADING_SPIN_STEP, assets.img_loading_spin, 1,
                       0);
  g.load_frame += 1;
}
