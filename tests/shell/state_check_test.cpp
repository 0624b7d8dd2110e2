// The checks of the game record leave no field out: a walk over the whole record with every check
// looking at every slot must have looked at every byte that is not padding. A field added to a
// *_state.h without a check in its folder fails here, with its place in the record.
#include "record/state_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "enemy/bullet_patterns.h"
#include "enemy/enemy.h"
#include "files/records.h"
#include "platform/null_platform.h"
#include "play/play_start.h"
#include "record/game.h"
#include "record/scenes.h"
#include "session/invariants.h"
#include "shared/assets.h"

namespace {

// Which part of the record a byte belongs to, to say where a forgotten field lies.
std::string part_of(const Game& g0, size_t at) {
  const auto offset = [&g0](const auto& part) {
    return static_cast<size_t>(reinterpret_cast<const char*>(&part) -
                               reinterpret_cast<const char*>(&g0));
  };
  const struct {
    const char* name;
    size_t at;
  } parts[] = {{"ShellState", offset(static_cast<const ShellState&>(g0))},
               {"FrontendState", offset(static_cast<const FrontendState&>(g0))},
               {"PlayerSideState", offset(static_cast<const PlayerSideState&>(g0))},
               {"EnemySideState", offset(static_cast<const EnemySideState&>(g0))},
               {"BossState", offset(static_cast<const BossState&>(g0))}};
  std::string name = "?";
  size_t best = 0;
  for (const auto& p : parts)
    if (p.at <= at && p.at >= best) name = p.name, best = p.at;
  return name + " + " + std::to_string(at - best);
}

// A part of the record is cleared as an object of its own. Its padding at the end, which the
// compiler keeps set after tables of padded records, is the set bytes after its last checked one
// when they are fewer than its alignment.
template <class Part>
void clear_padding_of_part(Part& part, const std::vector<bool>& covered, size_t at) {
  __builtin_clear_padding(&part);
  unsigned char* bytes = reinterpret_cast<unsigned char*>(&part);
  size_t end = sizeof(Part);
  while (end > 0 && !covered[at + end - 1]) --end;
  if (sizeof(Part) - end < alignof(Part)) std::memset(bytes + end, 0, sizeof(Part) - end);
}

}  // namespace

TEST(StateCheckTest, EveryFieldOfTheRecordIsChecked) {
  const std::unique_ptr<Game> record = std::make_unique<Game>();
  // Every field's bytes set, padding cleared: a byte left set that no check looked at is a field
  // no check knows.
  std::memset(static_cast<void*>(record.get()), 0xFF, sizeof(Game));
  __builtin_clear_padding(record.get());
  // The compiler leaves the padding inside the record's parts and table elements set when it
  // clears the whole record; each cleared on its own loses it. (A new table of a new kind of
  // element shows its padding as forgotten bytes until it is added here: the walk fails safe.)
  Game& r = *record;
  const auto clear_each = [](auto& table) {
    for (auto& element : table) __builtin_clear_padding(&element);
  };
  __builtin_clear_padding(&r.player);
  clear_each(r.player_shot);
  clear_each(r.item);
  clear_each(r.effect);
  clear_each(r.enemy_burst);
  clear_each(r.boss_burst);
  clear_each(r.enemy);
  clear_each(r.bullet_group);
  for (BulletGroup& grp : r.bullet_group) clear_each(grp.bullet);
  clear_each(r.bullet_kind);
  __builtin_clear_padding(&r.boss_group);
  clear_each(r.boss_group.bullet);
  std::vector<bool> covered;
  StateCheck walk(*record, covered);
  check_game_state(*record, walk);
  const auto part = [&r, &covered](auto& p) {
    clear_padding_of_part(
        p, covered,
        static_cast<size_t>(reinterpret_cast<const char*>(&p) - reinterpret_cast<const char*>(&r)));
  };
  part(static_cast<ShellState&>(r));
  part(static_cast<FrontendState&>(r));
  part(static_cast<PlayerSideState&>(r));
  part(static_cast<EnemySideState&>(r));
  part(static_cast<BossState&>(r));
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(record.get());
  std::string forgotten;
  for (size_t i = 0; i < sizeof(Game); ++i) {
    if (bytes[i] == 0 || covered[i]) continue;
    size_t end = i;
    while (end < sizeof(Game) && bytes[end] != 0 && !covered[end]) ++end;
    forgotten += " [" + part_of(*record, i) + ", " + std::to_string(end - i) + " bytes]";
    i = end;
  }
  EXPECT_TRUE(forgotten.empty()) << "fields no check looks at:" << forgotten;
}

// A fresh record after the boot-time initialisation passes, and a broken field is named with its
// slot in one sentence.
TEST(StateCheckTest, BrokenFieldsAreNamedWithTheirSlot) {
  const std::unique_ptr<Game> record = std::make_unique<Game>();
  char why[160];
  StateCheck fresh(*record, why, sizeof why);
  check_game_state(*record, fresh);  // scene 0 is no scene
  EXPECT_FALSE(fresh.ok());
  EXPECT_NE(std::string(why).find("func_state is 0, not one of 10 11"), std::string::npos) << why;

  record->func_state = 10;  // loading starts: the play records are not set yet
  StateCheck booting(*record, why, sizeof why);
  check_game_state(*record, booting);
  EXPECT_TRUE(booting.ok()) << why;

  // Every screen the game can show is a scene the check knows, those beside the game included
  // (this bare record fails later, on its tables: the scene is checked first).
  for (int scene : {SCENE_TITLE, SCENE_OPTIONS, SCENE_PAGES, SCENE_PRACTICE, SCENE_REPLAYS,
                    SCENE_RECORDS, SCENE_PRACTICE_RESULT, SCENE_DISPLAY, SCENE_KEYBOARD}) {
    record->func_state = scene;
    StateCheck menus(*record, why, sizeof why);
    check_game_state(*record, menus);
    EXPECT_EQ(std::string(why).find("func_state"), std::string::npos) << why;
  }

  record->func_state = 100;
  record->player.hp = 50;
  record->player.x = 192;
  record->player.y = 336;
  record->boss_group.bullet[7].flag = 1;
  record->boss_group.bullet[7].kind = 4;
  StateCheck broken(*record, why, sizeof why);
  check_game_state(*record, broken);
  EXPECT_FALSE(broken.ok());
  EXPECT_STREQ(why, "bullet_kind is not the game's own table");
}

namespace {

// A record in play as the boot-time initialisation leaves it, the ship on the field, which every
// check passes.
void make_play_record(Game& r) {
  r = Game{};
  NullPlatform none;
  Platform* const previous = pf;
  pf = &none;
  const Game kept = g;
  set_defaults();
  init_play_data();
  r = g;
  g = kept;
  pf = previous;
  r.func_state = SCENE_PLAY;
  r.stage_frame = 1;
  r.player.hp = SHIP_HP_NORMAL;
  r.player.x = 192;
  r.player.y = 336;
}

std::string why_refused(const Game& r) {
  char why[160];
  StateCheck c(r, why, sizeof why);
  check_game_state(r, c);
  return c.ok() ? "" : why;
}

}  // namespace

// Every field that indexes a table is bounded by that table: its last index passes, one past it
// is refused with the field's name, and so is one below its first. A bound that drifts from the
// table it guards fails here.
TEST(StateCheckTest, EveryIndexIsBoundedByItsTable) {
  struct Case {
    const char* named;  // as the refusal names it
    int first;          // the lowest value the rules give it
    int size;           // the table it indexes: one past its last index
    std::function<void(Game&, int)> set;
  };
  const auto size_of = [](const auto& table) { return static_cast<int>(std::size(table)); };
  // A live bullet in group 2 and in the boss's group, a live enemy, a live group.
  const auto group_bullet = [](Game& r) -> Bullet& {
    r.bullet_group[2].flag = GROUP_FIRING;
    r.bullet_group[2].bullet[899].flag = 1;
    return r.bullet_group[2].bullet[899];
  };
  const auto boss_bullet = [](Game& r) -> Bullet& {
    r.boss_group.flag = 1;
    r.boss_group.bullet[7].flag = 1;
    return r.boss_group.bullet[7];
  };
  const auto enemy = [](Game& r) -> Enemy& {
    r.enemy[4].flag = 1;
    return r.enemy[4];
  };
  const Case cases[] = {
      {"bullet_group[2].bullet[899].kind", 0, size_of(g.bullet_kind),
       [&](Game& r, int v) { group_bullet(r).kind = v; }},
      {"bullet_group[2].bullet[899].color", 0, size_of(assets.img_bullet[0]),
       [&](Game& r, int v) { group_bullet(r).color = v; }},
      {"boss_group.bullet[7].kind", 0, size_of(g.bullet_kind),
       [&](Game& r, int v) { boss_bullet(r).kind = v; }},
      {"boss_group.bullet[7].color", 0, size_of(assets.img_bullet[0]),
       [&](Game& r, int v) { boss_bullet(r).color = v; }},
      {"bullet_group[2].pattern", 0, size_of(bullet_pattern_table),
       [&](Game& r, int v) {
         group_bullet(r);
         r.bullet_group[2].pattern = v;
       }},
      {"bullet_group[2].owner", 0, size_of(g.enemy),
       [&](Game& r, int v) {
         group_bullet(r);
         r.bullet_group[2].owner = v;
       }},
      {"enemy[4].pattern", 0, size_of(enemy_pattern_table),
       [&](Game& r, int v) { enemy(r).pattern = v; }},
      {"enemy[4].image", 0, size_of(assets.img_enemy), [&](Game& r, int v) { enemy(r).image = v; }},
      {"enemy[4].dir", 0, size_of(assets.img_enemy[0]), [&](Game& r, int v) { enemy(r).dir = v; }},
      {"enemy[4].dir_shown", 0, size_of(assets.img_enemy[0]),
       [&](Game& r, int v) { enemy(r).dir_shown = v; }},
      {"enemy[4].bullet_pattern", 0, size_of(bullet_pattern_table),
       [&](Game& r, int v) { enemy(r).bullet_pattern = v; }},
      {"enemy[4].bullet_kind", 0, size_of(g.bullet_kind),
       [&](Game& r, int v) { enemy(r).bullet_kind = v; }},
      {"enemy[4].bullet_color", 0, size_of(assets.img_bullet[0]),
       [&](Game& r, int v) { enemy(r).bullet_color = v; }},
      {"player.image", 0, size_of(assets.img_ship), [](Game& r, int v) { r.player.image = v; }},
      {"boss_phase", 0, size_of(g.boss_phase_hp),
       [](Game& r, int v) {
         r.boss_active = 1;
         r.boss_phase = v;
       }},
      {"difficulty", 0, DIFFICULTY_COUNT, [](Game& r, int v) { r.difficulty = v; }},
  };
  const std::unique_ptr<Game> record = std::make_unique<Game>();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.named);
    for (const auto& [value, accepted] :
         {std::pair{k.first, true}, std::pair{k.size - 1, true}, std::pair{k.size, false},
          std::pair{k.first - 1, false}}) {
      make_play_record(*record);
      k.set(*record, value);
      const std::string why = why_refused(*record);
      if (accepted) {
        EXPECT_EQ(why, "") << "at " << value;
      } else {
        EXPECT_EQ(why.rfind(std::string(k.named) + " is " + std::to_string(value), 0), 0u)
            << "at " << value << ": " << why;
      }
    }
  }
}

// A field inside a slot of an outer table is named with both slots.
TEST(StateCheckTest, FieldsInsideATableSlotAreNamedWithBothSlots) {
  const std::unique_ptr<Game> record = std::make_unique<Game>();
  const struct {
    const char* named;
    std::function<void(Game&)> breaks;
  } cases[] = {
      {"bullet_group[3].bullet[899].x is nan",
       [](Game& r) {
         r.bullet_group[3].flag = GROUP_FIRING;
         r.bullet_group[3].bullet[899].flag = 1;
         r.bullet_group[3].bullet[899].x = std::nan("");
       }},
      {"boss_group.bullet[2499].speed", [](Game& r) { r.boss_group.bullet[2499].speed = 1e9; }},
      {"enemy[0].item[5] is 2", [](Game& r) { r.enemy[0].item[ENEMY_ITEMS - 1] = ITEM_HP + 1; }},
  };
  for (const auto& k : cases) {
    make_play_record(*record);
    ASSERT_EQ(why_refused(*record), "");
    k.breaks(*record);
    EXPECT_EQ(why_refused(*record).rfind(k.named, 0), 0u) << why_refused(*record);
  }
}
