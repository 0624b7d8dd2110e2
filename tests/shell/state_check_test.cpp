// The checks of the game record leave no field out: a walk over the whole record with every check
// looking at every slot must have looked at every byte that is not padding. A field added to a
// *_state.h without a check in its folder fails here, with its place in the record.
#include "shell/state_check.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "shell/game.h"
#include "shell/invariants.h"
#include "shell/scenes.h"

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
