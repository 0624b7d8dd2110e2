// The enemy side of the game record, checked next to its fields (enemy_state.h). The bullet-kind
// table is one of the constant tables the shell puts in the record and checks itself.
#include "record/enemy_state.h"
#include "record/state_check.h"
#include "shared/assets.h"

void check_bullet(const Bullet& b, int index, StateCheck& c) {
  c.range("bullet.flag", index, b.flag, 0, 1);
  // Kind and colour pick the picture and the hit radius, and what a hit does.
  c.range("bullet.kind", index, b.kind, 0, BULLET_KIND_COUNT - 1);
  c.counter("bullet.cnt", index, b.cnt);
  c.range("bullet.color", index, b.color, 0, BULLET_COLORS - 1);
  c.any(b.state);  // only ever compared with the marks the patterns give
  c.range("bullet.grazed", index, b.grazed, 0, 1);
  c.finite("bullet.x", index, b.x);
  c.finite("bullet.y", index, b.y);
  c.finite("bullet.angle", index, b.angle);
  c.finite("bullet.speed", index, b.speed, SPEED_LIMIT);
}

void check_enemy_side_state(const EnemySideState& s, StateCheck& c) {
  for (int i = 0; i < ENEMY_MAX; ++i) {
    const Enemy& e = s.enemy[i];
    c.range("enemy.flag", i, e.flag, 0, 1);
    c.counter("enemy.cnt", i, e.cnt);
    // Picks the movement routine.
    c.range("enemy.pattern", i, e.pattern, 0, ENEMY_PATTERN_COUNT - 1);
    c.range("enemy.dir", i, e.dir, 0, ENEMY_CELLS - 1);
    c.range("enemy.image", i, e.image, 0, ENEMY_IMAGE_SETS - 1);
    c.counter("enemy.hp", i, e.hp);
    c.counter("enemy.spare", i, e.spare);
    // The item an enemy leaves (-1 none) picks the item's picture and what it gives.
    {
      const StateCheck::Within in_enemy(c, "enemy", i);
      for (int k = 0; k < ENEMY_ITEMS; ++k) c.one_of("item", k, e.item[k], {-1, 0, 1, 3});
    }
    c.range("enemy.dir_shown", i, e.dir_shown, 0, ENEMY_CELLS - 1);
    c.counter("enemy.effect_variant", i, e.effect_variant);
    c.finite("enemy.x", i, e.x);
    c.finite("enemy.y", i, e.y);
    c.finite("enemy.vx", i, e.vx, SPEED_LIMIT);
    c.finite("enemy.vy", i, e.vy, SPEED_LIMIT);
    c.finite("enemy.speed", i, e.speed, SPEED_LIMIT);
    c.finite("enemy.angle", i, e.angle);
    c.counter("enemy.fire_frame", i, e.fire_frame);
    // Pick the bullet group's pattern routine and its bullets' kind and colour.
    c.range("enemy.bullet_pattern", i, e.bullet_pattern, 0, BULLET_PATTERN_COUNT - 1);
    c.range("enemy.bullet_kind", i, e.bullet_kind, 0, BULLET_KIND_COUNT - 1);
    c.range("enemy.bullet_color", i, e.bullet_color, 0, BULLET_COLORS - 1);
    c.counter("enemy.wait", i, e.wait);
  }
  for (int n = 0; n < BULLET_GROUP_MAX; ++n) {
    const BulletGroup& grp = s.bullet_group[n];
    c.range("bullet_group.flag", n, grp.flag, GROUP_FREE, GROUP_OWNER_GONE);
    c.range("bullet_group.pattern", n, grp.pattern, 0, BULLET_PATTERN_COUNT - 1);
    c.counter("bullet_group.cnt", n, grp.cnt);
    c.range("bullet_group.owner", n, grp.owner, 0, ENEMY_MAX - 1);
    if (!c.live(grp.flag)) {
      for (const Bullet& b : grp.bullet) c.any(b);
      continue;
    }
    const StateCheck::Within in_group(c, "bullet_group", n);
    for (int j = 0; j < GROUP_BULLET_MAX; ++j) check_bullet(grp.bullet[j], j, c);
  }
}
