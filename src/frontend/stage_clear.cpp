#include "frontend/menu_cursor.h"
#include "frontend/pause_screens.h"
#include "platform/platform.h"
#include "play/play_start.h"
#include "record/game.h"
#include "record/scenes.h"
#include "shared/assets.h"
#include "shared/sound.h"

namespace {

constexpr int TILE = 40;
constexpr int TILE_COLUMNS = 16;
constexpr int TILE_ROWS = 12;
// The tiles grow and turn half a turn over this many frames, then stand still.
constexpr int ASSEMBLE_FRAMES = 60;
constexpr double GROW_STEP = 1.0 / ASSEMBLE_FRAMES;
constexpr double TURN_STEP = turn_in(2 * ASSEMBLE_FRAMES);
// Confirm is ignored until the picture has stood for a moment.
constexpr int CONFIRM_AFTER = 70;

}  // namespace

void stage_clear_step() {
  const int c = g.clear_cnt;
  for (int j = 0; j < TILE_ROWS; ++j) {
    for (int i = 0; i < TILE_COLUMNS; ++i) {
      const int tile = assets.img_stage_clear[TILE_COLUMNS * j + i];
      if (c <= ASSEMBLE_FRAMES) {
        pf->DrawImageRotatedF(TILE / 2 + TILE * i, TILE / 2 + TILE * j, c * GROW_STEP,
                              c * TURN_STEP - PI, tile, 0, 0);
      } else {
        pf->DrawImage(TILE * i, TILE * j, tile, 0);
      }
    }
  }
  if (c > CONFIRM_AFTER && confirm_pressed()) {
    g.func_state = SCENE_TITLE;
    play_reset();
    g.clear_cnt = 0;
    request_se(SE_CONFIRM);
  }
}
