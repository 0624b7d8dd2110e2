/*
 * Checks asset loading against a recording platform: which files are asked for and in what order,
 * which pictures are held back until they are drawn, and where the returned handles end up. The
 * tests either call the queueing functions directly or step main_loop_body through the loading
 * scenes, then compare the call log and the global assets table with what is expected. Handles are
 * numbered in load order, so a change in the order of loads also changes the numbers stored in the
 * table.
 */
#include "shared/assets.h"

#include <cmath>
#include <cstring>
#include <set>

#include "fakes/game_fixture.h"
#include "fakes/language.h"
#include "record/scenes.h"
#include "session/main_loop.h"
#include "shared/sound.h"

using AssetsTest = GameTest;

// The whole call log is compared at once, so an added, dropped or reordered load fails as surely
// as a wrong grid. After the path of a LoadImageCells line come the total, columns, rows, cell
// width and cell height: 6 2 3 60 60 is six cells of 60 by 60 in two columns and three rows.
TEST_F(AssetsTest, EveryFileIsQueuedInOrderWithItsCellGrid) {
  queue_all_assets();
  std::vector<std::string> expected = {"SetAsyncLoading 1"};
  for (int k = 0; k <= 18; ++k)
    expected.push_back("LoadImage img/title/title" + std::to_string(k) + ".png");
  const std::vector<std::string> rest = {
      "LoadImageCells img/prayer/ship.png 6 2 3 60 60",
      "LoadImage img/prayer/bl_00.png",
      "LoadImage img/prayer/atari.png",
      "LoadImageCells img/enemy/0.png 3 3 1 32 32",
      "LoadImageCells img/enemy/1.png 3 3 1 32 32",
      "LoadImageCells img/enemy/2.png 3 3 1 32 32",
      "LoadImage img/boss/boss0.png",
      "LoadImage img/boss/hp.png",
      "LoadImage img/boss/hp_boss.png",
      "LoadImageCells img/bullet/b0.png 5 5 1 38 38",
      "LoadImageCells img/bullet/b1.png 5 5 1 22 22",
      "LoadImageCells img/bullet/b2.png 5 5 1 14 18",
      "LoadImageCells img/bullet/b3.png 5 5 1 12 18",
      "LoadImage img/item/p0.png",
      "LoadImage img/item/p1.png",
      "LoadImage img/item/p3.png",
      "LoadImage img/back/back0.png",
      "LoadImage img/back/kotei0.png",
      "LoadImageCells img/back/stage_clear_graph.png 192 16 12 40 40",
      "LoadImageCells img/effect/hit_effect.png 8 8 1 96 96",
      "LoadImageCells img/effect/hit_effect1.png 20 10 2 192 192",
      "LoadImage img/effect/bom0.png",
      "LoadImageCells img/num/2.png 10 10 1 16 18",
      "LoadImage img/board/10.png",
      "LoadImage img/board/11.png",
      "LoadImage img/board/12.png",
      "LoadImage img/board/20.png",
      "LoadImage img/board/gauge0.png",
      "LoadImage img/board/gauge1.png",
      "LoadImage img/board/bom_gauge0.png",
      "LoadImage img/board/zanki_gauge.png",
      "LoadImage img/board/menu0.png",
      "LoadImage img/board/menu1.png",
      "LoadImage img/board/menu2.png",
      "LoadImage img/board/menu3.png",
      "LoadImage img/board/menu4.png",
      "LoadImage img/board/menu5.png",
      "SetAsyncLoading 0",
  };
  // The last entry of rest, SetAsyncLoading 0, is held back here and appended at the very end,
  // because the sounds too are queued while asynchronous loading is on.
  expected.insert(expected.end(), rest.begin(), rest.end() - 1);
  for (const SoundEffect& effect : kSoundEffects)
    expected.push_back(std::string("LoadSound ") + effect.path + " 3");
  // The mode switch comes after the last effect and before the first music track, and its position
  // is checked along with its value.
  expected.push_back("SetSoundLoadMode 3");
  for (const MusicTrack& music : {STAGE_MUSIC, BOSS_MUSIC, TITLE_MUSIC})
    expected.push_back(std::string("LoadSound ") + music.path + " 3");
  expected.push_back(rest.back());
  EXPECT_EQ(fake.calls, expected);
  EXPECT_EQ(assets.color_white, fake.GetColorValue(255, 255, 255));
  EXPECT_EQ(assets.color_black, fake.GetColorValue(0, 0, 0));
}

// The pictures with words in the language not spoken at start, and the instruction pages, wait for
// their first draw; every other picture is made while loading, and the handles are the same
// whichever language starts, so the record holds the same numbers.
TEST_F(AssetsTest, PicturesPlayersMayNeverSeeWaitForTheirFirstDrawWithTheSameHandles) {
  const auto title = [](const char* folder, int k) {
    return std::string(folder) + "title/title" + std::to_string(k) + ".png";
  };
  const auto menu = [](const char* folder, int k) {
    return std::string(folder) + "board/menu" + std::to_string(k) + ".png";
  };
  Assets spoken[2];
  for (Language language : {Language::ENGLISH, Language::JAPANESE}) {
    SCOPED_TRACE(language == Language::JAPANESE ? "Japanese" : "English");
    ASSERT_TRUE(speak(language));
    // A fresh fake puts both passes at the same starting point, with an empty log and the same
    // handle numbering; otherwise the second language's handles could not be compared with the
    // first's.
    fake = RecordingPlatform{};
    queue_all_assets();
    queue_extra_assets();
    spoken[language == Language::JAPANESE ? 1 : 0] = assets;
    // With Japanese spoken, the pictures that wait are those in PICTURE_FOLDER; with English
    // spoken, those in JAPANESE_PICTURE_FOLDER.
    const char* other = language == Language::JAPANESE ? PICTURE_FOLDER : JAPANESE_PICTURE_FOLDER;
    std::set<std::string> expected;
    // The title's pictures, its later items and the Options rows' labels, in that order on file.
    for (int k = 0; k < TITLE_IMAGE_COUNT + TITLE_EXTRA_ITEMS + OPTIONS_LABELS; ++k)
      if (k != TITLE_SKY_IMAGE && k != TITLE_MOON_IMAGE) expected.insert(title(other, k));
    // Instruction pages wait in both folders, the spoken language's included, so each page adds
    // two names.
    for (int k = 0; k < INSTRUCTION_PAGES; ++k) {
      expected.insert(title(PICTURE_FOLDER, FIRST_INSTRUCTION_IMAGE + k));
      expected.insert(title(JAPANESE_PICTURE_FOLDER, FIRST_INSTRUCTION_IMAGE + k));
    }
    for (int k = 0; k < MENU_IMAGES; ++k)
      if (k != MENU_CURSOR_BAR) expected.insert(menu(other, k));
    EXPECT_EQ(fake.left_for_first_draw, expected);
    EXPECT_FALSE(fake.on_first_draw) << "loads after these are made at once";
  }
  forget_language();
  // Comparing bytes covers the whole table without naming its entries: a picture left for its
  // first draw must hold the same handle number as when it is made at once.
  EXPECT_EQ(std::memcmp(&spoken[0], &spoken[1], sizeof(Assets)), 0);
}

TEST_F(AssetsTest, HandlesLandInTheirTableEntries) {
  // One missing sound and one missing image show that a failed load leaves INVALID_HANDLE in its
  // own entry while the loads after it still get their handles.
  fake.missing_files = {"sound/hit.ogg", "img/boss/boss0.png"};
  queue_all_assets();
  // Cells in reading order: the stage-clear sheet's 17th handle is the first of its second row.
  EXPECT_EQ(assets.img_stage_clear[16], assets.img_stage_clear[0] + 16);
  EXPECT_EQ(assets.img_bullet[2][4], assets.img_bullet[2][0] + 4);
  EXPECT_EQ(assets.img_item[2], INVALID_HANDLE);  // no item kind 2
  EXPECT_EQ(assets.img_boss, INVALID_HANDLE);
  EXPECT_NE(assets.img_boss_hp, INVALID_HANDLE);
  // No file was made to fail for these ids: they are gaps in the effect numbering and must hold
  // INVALID_HANDLE rather than a usable number.
  for (int id : {5, 7, 13, 15}) EXPECT_EQ(assets.se_handle[id], INVALID_HANDLE) << id;
  EXPECT_EQ(assets.se_handle[SE_HIT], INVALID_HANDLE);
  EXPECT_EQ(assets.se_handle[SE_SHIP_HIT_LIGHT],
            assets.se_handle[SE_WARNING] + 1);  // hit.ogg's miss takes no handle
  EXPECT_NE(assets.bgm_title, INVALID_HANDLE);
}

TEST_F(AssetsTest, LoadingScreenImagesComeFirstAndSynchronously) {
  g.func_state = SCENE_LOAD_START;
  ASSERT_TRUE(main_loop_body());
  const std::vector<std::string> loads = fake.matching("Load");
  ASSERT_GE(loads.size(), 3u);
  EXPECT_EQ(loads[0], "LoadImage img/title/nowloading.png");
  EXPECT_EQ(loads[1], "LoadImage img/title/nowloading1.png");
  // Both pictures must be loaded before asynchronous loading is switched on, so that they are
  // ready to draw while everything else is still pending. Both iterators point into the same log,
  // so comparing them compares call positions.
  const auto first_async = std::find(fake.calls.begin(), fake.calls.end(), "SetAsyncLoading 1");
  const auto spin =
      std::find(fake.calls.begin(), fake.calls.end(), "LoadImage img/title/nowloading1.png");
  EXPECT_LT(spin, first_async);
}

TEST_F(AssetsTest, LoadingScreenSpinsUntilNothingIsPending) {
  load_loading_screen_images();
  g.load_frame = 0;
  g.func_state = SCENE_LOADING;
  // Two loads that never finish keep the scene waiting however many iterations run.
  fake.pending = 2;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(main_loop_body());
  EXPECT_EQ(g.func_state, SCENE_LOADING);
  const std::vector<std::string> spins = fake.matching("DrawImageRotated ");
  ASSERT_EQ(spins.size(), 3u);
  char third[128];
  // The angle uses the frame count before it is advanced: the third draw has count 2, giving 2 x
  // 0.05712 = 0.1142 radians.
  snprintf(third, sizeof third, "DrawImageRotated 590 440 1.0000 %.4f %d 1 0",
           2 * 0.05711986642890546, assets.img_loading_spin);
  EXPECT_EQ(spins[2], third);
  EXPECT_EQ(fake.matching("DrawImage ")[0],
            "DrawImage 340 380 " + std::to_string(assets.img_loading) + " 0");

  fake.pending = 0;
  ASSERT_TRUE(main_loop_body());
  EXPECT_EQ(g.func_state, SCENE_TITLE);  // left on the very frame the count reaches 0
  // The three spinning iterations and the one that leaves are all counted.
  EXPECT_EQ(g.load_frame, 4);
}
