/*
 * Fills the shared assets record with image and sound handles from the platform layer, and draws
 * the screen shown while they load. The loading screen's own two pictures are requested first,
 * before queue_all_assets switches asynchronous loading on for the rest. The loading scene then
 * draws and polls the pending count each frame until nothing is left to load.
 */
#include "shell/assets.h"

#include <cstdio>

#include "platform/platform.h"
#include "shell/game.h"
#include "shell/sound.h"

Assets assets;

namespace {

constexpr double LOADING_SPIN_STEP = PI / 55;  // one turn every 110 frames

// A picture cut into across by down cells of cell_w by cell_h pixels. The array at out must have
// room for total handles. The ship's sheet, 2 across and 3 down at 60 by 60, covers 120 by 180
// pixels.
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

}  // namespace

// Walks the record as an array of ints, so a new handle member is covered without a change here. A
// member of another type would be overwritten with the same int pattern.
void assets_invalidate() {
  int* handles = reinterpret_cast<int*>(&assets);
  // Every member but the two colours is an int handle.
  for (size_t i = 0; i < sizeof(Assets) / sizeof(int); ++i) handles[i] = INVALID_HANDLE;
  // The loop has just written INVALID_HANDLE into the colours too, so they are reset after it.
  assets.color_white = 0;
  assets.color_black = 0;
}

void load_loading_screen_images() {
  assets.img_loading = pf->LoadImage("img/title/nowloading.png");
  assets.img_loading_spin = pf->LoadImage("img/title/nowloading1.png");
}

void queue_extra_assets() {
  char path[64];
  for (int k = 0; k < TITLE_EXTRA_ITEMS; ++k) {
    // The file numbers go on where the title images of queue_all_assets end: k = 0 loads the
    // number TITLE_IMAGE_COUNT.
    snprintf(path, sizeof path, "img/title/title%d.png", TITLE_IMAGE_COUNT + k);
    assets.img_title_extra[k] = pf->LoadImage(path);
  }
}

void queue_all_assets() {
  char path[64];
  pf->SetAsyncLoading(1);
  for (int k = 0; k < TITLE_IMAGE_COUNT; ++k) {
    snprintf(path, sizeof path, "img/title/title%d.png", k);
    assets.img_title[k] = pf->LoadImage(path);
  }
  load_cells({"img/prayer/ship.png", assets.img_ship, SHIP_CELLS, 2, 3, 60, 60});
  assets.img_shot = pf->LoadImage("img/prayer/bl_00.png");
  assets.img_hit_mark = pf->LoadImage("img/prayer/atari.png");
  for (int k = 0; k < ENEMY_IMAGE_SETS; ++k) {
    snprintf(path, sizeof path, "img/enemy/%d.png", k);
    // Each set fills its own row of img_enemy, one handle for each cell of a single-row sheet.
    load_cells({path, assets.img_enemy[k], ENEMY_CELLS, ENEMY_CELLS, 1, 32, 32});
  }
  assets.img_boss = pf->LoadImage("img/boss/boss0.png");
  assets.img_boss_hp = pf->LoadImage("img/boss/hp.png");
  assets.img_boss_hp_card = pf->LoadImage("img/boss/hp_boss.png");
  // The first index of img_bullet is the sheet and the second the colour. The cell size differs
  // from sheet to sheet, so it must match the picture.
  load_cells({"img/bullet/b0.png", assets.img_bullet[0], BULLET_COLORS, BULLET_COLORS, 1, 38, 38});
  load_cells({"img/bullet/b1.png", assets.img_bullet[1], BULLET_COLORS, BULLET_COLORS, 1, 22, 22});
  load_cells({"img/bullet/b2.png", assets.img_bullet[2], BULLET_COLORS, BULLET_COLORS, 1, 14, 18});
  load_cells({"img/bullet/b3.png", assets.img_bullet[3], BULLET_COLORS, BULLET_COLORS, 1, 12, 18});
  assets.img_item[ITEM_SMALL_POWER] = pf->LoadImage("img/item/p0.png");
  assets.img_item[ITEM_HP] = pf->LoadImage("img/item/p1.png");
  assets.img_item[ITEM_LARGE_POWER] = pf->LoadImage("img/item/p3.png");
  assets.img_back = pf->LoadImage("img/back/back0.png");
  assets.img_back_fixed = pf->LoadImage("img/back/kotei0.png");
  // 16 by 12 tiles of 40 pixels cover 640 by 480.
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
    snprintf(path, sizeof path, "img/board/menu%d.png", k);
    assets.img_menu[k] = pf->LoadImage(path);
  }
  assets.color_white = pf->GetColorValue(255, 255, 255);
  assets.color_black = pf->GetColorValue(0, 0, 0);

  // Handles are stored by effect id, not by place in the table, because the ids have gaps such as
  // 5 and 7. service_sound_requests looks them up by the same id.
  for (const SoundEffect& effect : kSoundEffects)
    assets.se_handle[effect.id] = pf->LoadSound(effect.path, SOUND_BUFFERS);
  // Set after the effects and before the music, so that only the three long tracks are loaded as
  // streams.
  pf->SetSoundLoadMode(SOUND_LOAD_STREAM);
  assets.bgm_stage = pf->LoadSound("sound/1_0.ogg", SOUND_BUFFERS);
  assets.bgm_boss = pf->LoadSound("sound/1_1.ogg", SOUND_BUFFERS);
  assets.bgm_title = pf->LoadSound("sound/op.ogg", SOUND_BUFFERS);
  // This ends the asynchronous section but does not stand for finished loading; scene_loading
  // waits for the pending count to reach 0.
  pf->SetAsyncLoading(0);
}

void draw_loading_screen() {
  pf->DrawImage(340, 380, assets.img_loading, 0);
  pf->DrawImageRotated(590, 440, 1.0, g.load_frame * LOADING_SPIN_STEP, assets.img_loading_spin, 1,
                       0);
  // Counted after drawing, so a count starting at 0 draws the first picture unturned and the 56th,
  // at count 55, half a turn round.
  g.load_frame += 1;
}
