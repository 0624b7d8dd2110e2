// Bursts and sparks.
#pragma once

// A spark emitter at an enemy that has just died.
void enemy_burst_start(int enemy_index);
// The boss explosion at the boss's position.
void boss_burst_start();
