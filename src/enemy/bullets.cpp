/*
 * Adds the difficulty to colours below COLOR_DEADLY, stopping at COLOR_HEAVY.
 */
#include "enemy/bullets.h"

#include "record/game.h"

int color_for_difficulty(int color) {
  if (color >= COLOR_DEADLY) return color;
  const int raised = color + g.difficulty;
  return raised > COLOR_HEAVY ? COLOR_HEAVY : raised;
}
