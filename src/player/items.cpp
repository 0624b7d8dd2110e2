/*
 * Runs the items through one shared table, g.item, where flag alone marks a slot as in use.
 * items_spawn fills free slots, items_move carries the live ones and frees those that drop out at
 * the bottom, and items_collect pays out and frees the ones close to the ship. A freed slot is
 * open to the next spawn, so an index does not name the same item for long.
 */
#include "player/items.h"

#include <cmath>

#include "player/player.h"
#include "player/player_controls.h"
#include "player/ship.h"
#include "record/game.h"
#include "shared/random.h"
#include "shared/sound.h"

namespace {

constexpr double JUMP_VY = -3.5;
constexpr double GRAVITY = 0.06;
constexpr double FALL_VY_MAX = 2.5;
constexpr double SCATTER = 40.0;
// Squared, so distances compare without a square root; at exactly 20 pixels an item is not yet
// picked up.
constexpr double PICKUP_D2 = 20.0 * 20.0;
constexpr double PULL_D2 = 70.0 * 70.0;
constexpr double PULL_SPEED = 3.0;
constexpr double HOMING_SPEED = 8.0;
constexpr double CALL_IN_Y = 100.0;  // a ship above this calls every item in for good
constexpr double REMOVE_Y = 498.0;
constexpr int BOSS_DROP_COUNT = 4;

double item_scale(int kind) {
  return kind == ITEM_SMALL_POWER ? 0.4 : 0.6;
}

int free_item_index() {
  for (int i = 0; i < ITEM_MAX; ++i)
    if (g.item[i].flag == 0) return i;
  return -1;
}

void apply_item(int kind) {
  Player& p = g.player;
  switch (kind) {
    case ITEM_SMALL_POWER:
      p.power += 7;
      break;
    case ITEM_HP:
      p.hp += 20;
      p.hp_warned = 0;
      break;
    case ITEM_LARGE_POWER:
      p.power += 25;
      break;
    default:
      break;
  }
  // Both caps come after the switch, so a gain is cut rather than refused: power 295 plus 7 ends
  // at 300.
  if (p.power > POWER_MAX) p.power = POWER_MAX;
  if (p.hp > player_hp_max()) p.hp = player_hp_max();
}

double distance2_to_ship(const Item& it) {
  const double dx = it.x - g.player.x, dy = it.y - g.player.y;
  return dx * dx + dy * dy;
}

}  // namespace

void items_spawn(int n, double x, double y, const int* kinds) {
  for (int i = 0; i < n; ++i) {
    if (kinds[i] == -1) continue;
    const int slot = free_item_index();
    if (slot == -1) continue;
    Item& it = g.item[slot];
    it.vy = JUMP_VY;
    it.flag = 1;
    it.x = x;
    it.homing = 0;
    it.y = y;
    // The test is on the index in kinds, not on items placed: when kinds[0] is -1, every item
    // placed is scattered.
    if (i > 0) {
      it.x += rand_pm(SCATTER);
      it.y += rand_pm(SCATTER);
    }
    it.kind = kinds[i];
    it.scale = item_scale(kinds[i]);
  }
}

void boss_item_drop() {
  const int kinds[BOSS_DROP_COUNT] = {ITEM_SMALL_POWER, ITEM_SMALL_POWER, ITEM_SMALL_POWER,
                                      ITEM_SMALL_POWER};
  items_spawn(BOSS_DROP_COUNT, g.boss_x, g.boss_y, kinds);
}

void items_collect() {
  for (Item& it : g.item) {
    if (it.flag == 0) continue;
    if (distance2_to_ship(it) >= PICKUP_D2) continue;
    apply_item(it.kind);
    it.flag = 0;
    request_se(SE_ITEM_GET);
  }
}

void item_pull(int index, double speed) {
  Item& it = g.item[index];
  const double a = std::atan2(g.player.y - it.y, g.player.x - it.x);
  it.x += std::cos(a) * speed;
  it.y += std::sin(a) * speed;
}

void items_move() {
  for (int i = 0; i < ITEM_MAX; ++i) {
    Item& it = g.item[i];
    if (it.flag == 0) continue;
    if (it.homing == 0) {
      if (g.player.y < CALL_IN_Y) {
        it.homing = 1;
        item_pull(i, HOMING_SPEED);
      } else if (slow_input() && distance2_to_ship(it) < PULL_D2) {
        // This pull leaves homing and vy alone, so once it stops the item goes on falling at the
        // speed it had.
        item_pull(i, PULL_SPEED);
      } else {
        // Starting from -3.5, vy turns positive on the 59th such update, with the item about 100
        // pixels up.
        if (it.vy < FALL_VY_MAX) it.vy += GRAVITY;
        it.y += it.vy;
      }
    } else {
      item_pull(i, HOMING_SPEED);
    }
    if (it.y > REMOVE_Y) it.flag = 0;
  }
}
