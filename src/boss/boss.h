// Per-frame step of the boss: entry, phases, attacks and the boss's bullets.
#pragma once

void boss_step();
