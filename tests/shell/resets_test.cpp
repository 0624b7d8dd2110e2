/*
 * These tests drive the routines that put the game's global state back: a fresh program, the
 * defaults, the boot preparation, a retry, and setting a running program aside and returning it.
 * Each test first dirties the globals (g, pacing, config, assets, side) with values the routine
 * should replace or should leave alone, runs it, and then reads the same globals. Where a whole
 * structure matters it is compared byte for byte, so a field nobody listed still counts. Calls to
 * the platform are seen through the fixture's fake, which logs them.
 */
#include "session/resets.h"

#include <cstring>

#include "fakes/game_fixture.h"
#include "frontend/side_screens.h"
#include "play/play_start.h"
#include "record/scenes.h"
#include "session/replay_watch.h"
#include "shared/play_options.h"

using ResetsTest = GameTest;

namespace {

// Compares raw memory, padding included, so both sides need defined padding: static objects start
// zeroed and memcpy copies it. T may also be an array, in which case sizeof covers all its
// elements and not a pointer.
template <typename T>
bool same_bytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

// Whatever ran before in the same process, every program starts from the same bytes.
TEST_F(ResetsTest, FreshProgramForgetsEverythingButTheSeed) {
  // The fill makes every byte non-zero, so a field the reset forgets cannot pass for a cleared
  // one.
  std::memset(static_cast<void*>(&g), 0x5A, sizeof g);
  std::memset(static_cast<void*>(&pacing), 0x5A, sizeof pacing);
  // Filled with the defaults, not left at zero, because the expected result is an all-zero config;
  // the defaults only come with set_defaults.
  config = config_defaults();
  assets.img_boss = 7;
  god_mode = true;
  // What the screens beside the game remember, left as a practice and the Keyboard page left it.
  side.records_page = 1;
  side.practice = {2, PART_PHASE_FIRST + 3, 100};
  side.practice_active = true;
  side.practice_leave_to = SCENE_TITLE;
  side.replays.resize(3);
  side.replay_cursor = 2;
  side.watch_request = "old.zrp";
  side.title_idle = 99;
  side.keyboard.waiting = true;
  side.keyboard.word_frames = 5;
  start_fresh_program(7);
  // Seeding again with the same number must reproduce the state just saved, which shows the fresh
  // program was seeded with 7 and drew no random number afterwards.
  const uint64_t seeded = g.rng_state;
  seed_random(7);
  EXPECT_EQ(g.rng_state, seeded);
  // The random state is the one part of g allowed to be non-zero, so it is cleared before the
  // whole of g is compared with zero.
  g.rng_state = 0;
  // Static storage is zeroed before initialisation, padding included, which the byte comparison
  // below relies on.
  static const Game zero_game{};
  static const Pacing zero_pacing{};
  static const ConfigData zero_config{};
  EXPECT_TRUE(same_bytes(g, zero_game));
  EXPECT_TRUE(same_bytes(pacing, zero_pacing));
  EXPECT_TRUE(same_bytes(config, zero_config));
  EXPECT_EQ(assets.img_boss, INVALID_HANDLE);
  EXPECT_FALSE(god_mode);
  EXPECT_EQ(side.records_page, 0);
  EXPECT_EQ(side.practice.part, 0);
  EXPECT_EQ(side.practice.power, 0);
  EXPECT_FALSE(side.practice_active);
  EXPECT_EQ(side.practice_leave_to, 0);
  EXPECT_TRUE(side.replays.empty());
  EXPECT_EQ(side.replay_cursor, 0);
  EXPECT_TRUE(side.watch_request.empty());
  EXPECT_EQ(side.title_idle, 0);
  EXPECT_FALSE(side.keyboard.waiting);
  EXPECT_EQ(side.keyboard.word_frames, 0);
  EXPECT_FALSE(replay_watch_active());
}

TEST_F(ResetsTest, DefaultsSetButtonsVolumesKindsAndTheCaptureImage) {
  // Nine pad buttons and two volumes, set away from the defaults so that the comparison after
  // set_defaults proves they were rewritten.
  config.pad = {20, 21, 22, 23, 24, 25, 26, 27, 19};
  config.bgm_volume = 10;
  config.se_volume = 0;
  g.menu_cursor = 3;
  g.load_frame = 9;
  g.boss_active = 1;
  set_defaults();
  ConfigData expected_config = config_defaults();
  EXPECT_TRUE(same_bytes(config, expected_config));
  EXPECT_EQ(g.menu_cursor, 0);
  EXPECT_EQ(g.load_frame, 0);
  EXPECT_EQ(g.boss_active, 0);
  EXPECT_EQ(g.bullet_kind[0].width, 76);
  EXPECT_EQ(g.bullet_kind[3].range, 1.5);
  EXPECT_EQ(g.bullet_kind[2].height, 18);
  // Comparing the whole list also fixes the number of calls: a second capture image would fail
  // here.
  EXPECT_EQ(fake.matching("MakeScreenImage"),
            std::vector<std::string>{"MakeScreenImage 640 480 0"});
  EXPECT_NE(assets.img_capture, INVALID_HANDLE);
}

TEST_F(ResetsTest, BootInitialisationPreparesAFreshPlay) {
  // Starting from garbage shows that the zeros expected below are written by init_play_data and
  // not inherited.
  std::memset(static_cast<void*>(&g), 0x5A, sizeof g);
  init_play_data();
  EXPECT_EQ(g.stage_frame, 1);
  EXPECT_EQ(g.player.x, 192.0);
  EXPECT_EQ(g.player.y, 336.0);
  EXPECT_EQ(g.player.hp, 50);
  EXPECT_EQ(g.player.lives, 2);
  EXPECT_EQ(g.player.bombs, 2);
  EXPECT_EQ(g.player.state, 0);
  EXPECT_EQ(g.player.graze, 0);
  // High slots are looked at in the large pools, so a clearing loop that stops early is caught.
  EXPECT_EQ(g.enemy[29].flag, 0);
  EXPECT_EQ(g.bullet_group[29].bullet[899].flag, 0);
  EXPECT_EQ(g.boss_group.bullet[2499].flag, 0);
  EXPECT_EQ(g.player_shot[0].flag, 0);
  EXPECT_EQ(g.effect[0].flag, 0);
  EXPECT_EQ(g.item[69].flag, 0);
  EXPECT_EQ(g.bomb_active, 0);
  EXPECT_EQ(g.shake_dx, 0);
  // The boss comes twice: phases 0 to 2 belong to the first entry, and the second begins at stage
  // frame 3550.
  EXPECT_EQ(g.boss_entry_frame[1], 3550);
  EXPECT_EQ(g.boss_last_phase[0], 2);
  EXPECT_EQ(g.boss_phase_hp[2], 16000);
  EXPECT_EQ(g.boss_spell_flag[4], 1);
  EXPECT_EQ(g.boss_hp_max, 11000);
  EXPECT_EQ(g.boss_defeats, 0);
  EXPECT_EQ(g.track_title_shown, 0);
  EXPECT_EQ(g.bgm_state, 0);
  EXPECT_EQ(g.bright_level, 255);
}

TEST_F(ResetsTest, RetryRestartsThePlayAndLetsShotsBombAndShakeRunOn) {
  init_play_data();
  // A play interrupted mid-way: enemies, bullets and items about, a bomb and a shake under way,
  // the ship dimmed in its hit window.
  g.stage_frame = 1234;
  // Difficulty 1 must survive the retry, and it is what makes the restored hp 80 instead of 50.
  g.difficulty = 1;
  g.game_over = 1;
  g.boss_active = 1;
  g.boss_defeats = 1;
  g.bgm_state = 3;
  g.title_music_started = 1;
  g.bright_level = 40;
  g.player.state = 1;
  g.player.hp = 3;
  g.player.x = 10.0;
  g.player.graze = 77;
  g.player.cnt = 55;
  g.enemy[4].flag = 1;
  g.bullet_group[2].flag = 1;
  g.bullet_group[2].bullet[5].flag = 1;
  g.boss_group.bullet[7].flag = 1;
  g.item[3].flag = 1;
  g.player_shot[6].flag = 1;
  g.effect[1].flag = 1;
  g.enemy_burst[2].flag = 1;
  g.bomb_active = 1;
  g.bomb_cnt = 37;
  g.shake_active = 1;
  g.shake_dx = -4;
  // Taken after the play was disturbed, so what runs on is compared with the interrupted play and
  // not with a fresh one.
  const Game before = g;

  play_reset();
  EXPECT_EQ(g.stage_frame, 1);
  EXPECT_EQ(g.player.hp, 80);  // hard
  EXPECT_EQ(g.player.state, 0);
  EXPECT_EQ(g.player.x, 192.0);
  EXPECT_EQ(g.player.graze, 0);
  EXPECT_EQ(g.game_over, 0);
  EXPECT_EQ(g.boss_active, 0);
  EXPECT_EQ(g.boss_defeats, 0);
  EXPECT_EQ(g.bgm_state, 0);
  EXPECT_EQ(g.title_music_started, 0);
  EXPECT_EQ(g.bright_level, 255);
  EXPECT_EQ(g.enemy[4].flag, 0);
  EXPECT_EQ(g.bullet_group[2].flag, 0);
  EXPECT_EQ(g.bullet_group[2].bullet[5].flag, 0);
  EXPECT_EQ(g.boss_group.bullet[7].flag, 0);
  EXPECT_EQ(g.item[3].flag, 0);

  // Whole arrays are compared, with the flags set above in them: clearing shot 6, effect 1 or
  // burst 2 would fail.
  EXPECT_TRUE(same_bytes(g.player_shot, before.player_shot));
  EXPECT_TRUE(same_bytes(g.effect, before.effect));
  EXPECT_TRUE(same_bytes(g.enemy_burst, before.enemy_burst));
  EXPECT_EQ(g.bomb_active, 1);
  EXPECT_EQ(g.bomb_cnt, 37);
  EXPECT_EQ(g.shake_active, 1);
  EXPECT_EQ(g.shake_dx, -4);
  // The ship's state returns to 0 but its counter runs on from 55, so a retry does not simply zero
  // the player.
  EXPECT_EQ(g.player.cnt, 55);
  EXPECT_EQ(g.difficulty, 1);
  EXPECT_TRUE(same_bytes(g.boss_phase_hp, before.boss_phase_hp));
}

TEST_F(ResetsTest, RetryHpFollowsTheDifficulty) {
  for (const auto& [difficulty, hp] : {std::pair{0, 50}, std::pair{1, 80}}) {
    g.difficulty = difficulty;
    // Neither expected value is 1, so the hp has to come from play_reset in both rounds.
    g.player.hp = 1;
    play_reset();
    EXPECT_EQ(g.player.hp, hp) << difficulty;
  }
}

// What a practice or a replay's start put in place is taken back whole; a program that went on
// keeps its clock, the keys held now and its pacing, and only those.
TEST_F(ResetsTest, PutBackGivesBackTheProgramAndKeepsWhatWentOnWhenItWentOn) {
  // Both ways start from the same state and suffer the same changes; only the expected clock, held
  // keys and pacing differ.
  for (const PutBack how : {PutBack::THE_SAME, PutBack::GOES_ON}) {
    init_play_data();
    g.stage_frame = 77;
    g.global_frame = 100;
    g.key_hold[KEY_Z] = 5;
    g.pad_hold[3] = 2;
    config = config_defaults();
    god_mode = false;
    practice_play = PracticeMark{};
    practice_pause_choice = PracticePauseChoice::None;
    pacing.last_frame_ms = 16;
    // One object serves both rounds, so putting aside in the second must replace what the first
    // left in it.
    static ProgramAside kept;
    put_program_aside(kept);
    static Game before;  // byte for byte, padding included
    std::memcpy(static_cast<void*>(&before), &g, sizeof g);
    const ConfigData config_before = config;

    // What stood in its place, and ran on for a while.
    g.stage_frame = 900;
    g.boss_active = 1;
    // The clock and the holds are the part that may go on. Z is released and X pressed meanwhile,
    // so keeping the old holds and taking the new ones give different bytes.
    g.global_frame = 400;
    g.key_hold[KEY_Z] = 0;
    g.key_hold[KEY_X] = 9;
    g.pad_hold[3] = 0;
    config.bgm_volume = 1;
    god_mode = true;
    practice_play = PracticeMark{PART_STAGE, 100};
    practice_pause_choice = PracticePauseChoice::Retry;
    pacing.last_frame_ms = 40;
    // Read just before the return, as put_program_back overwrites g: it holds clock 400, X held
    // for 9 and Z at 0.
    const ProgramNow now = program_now();
    // Emptied here so that the volume calls counted at the end can only come from
    // put_program_back.
    fake.calls.clear();

    put_program_back(kept, how);
    static Game expected;
    std::memcpy(static_cast<void*>(&expected), &before, sizeof before);
    // With GOES_ON the clock stays 400 and the new holds remain, while stage_frame still returns
    // from 900 to 77. With THE_SAME the clock returns to 100 and Z to 5.
    if (how == PutBack::GOES_ON) {
      expected.global_frame = now.global_frame;
      std::memcpy(expected.key_hold, now.key_hold, sizeof expected.key_hold);
      std::memcpy(expected.pad_hold, now.pad_hold, sizeof expected.pad_hold);
    }
    EXPECT_TRUE(same_bytes(g, expected)) << static_cast<int>(how);
    EXPECT_EQ(config.bgm_volume, config_before.bgm_volume);
    EXPECT_FALSE(god_mode);
    EXPECT_EQ(practice_play.part, PracticeMark{}.part);
    EXPECT_EQ(practice_pause_choice, PracticePauseChoice::None);
    EXPECT_EQ(pacing.last_frame_ms, how == PutBack::GOES_ON ? 40 : 16);
    EXPECT_GT(fake.count("SetSoundVolume"), 0) << "the volumes kept are applied again";
  }
}
