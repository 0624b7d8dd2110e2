// Bursts and sparks.
#pragma once

#include "record/player_state.h"

// Effect kinds: how an effect grows, fades and ends, and the layer it is drawn in.
constexpr int EFFECT_ENEMY_SPARK = 0;
constexpr int EFFECT_BOMB = 1;
constexpr int EFFECT_BOSS_SPARK = 3;
constexpr int EFFECT_HIT_SPARK = 4;

// Effect.blend values.
constexpr int EFFECT_BLEND_ADD = 1;
constexpr int EFFECT_BLEND_ALPHA = 2;

// A burst's last update: its clock (Burst.cnt) runs from 0 to one past it while the burst lives,
// and picks the picture of each spark it places.
constexpr int ENEMY_BURST_LAST = 16;
constexpr int BOSS_BURST_LAST = 60;

// A spark emitter at an enemy that has just died.
void enemy_burst_start(int enemy_index);
// The boss explosion at the boss's position.
void boss_burst_start();
// Lowest free slot of the effect table, or -1.
int free_effect_index();
// Takes the lowest free effect slot and starts it afresh (live, count 0, alpha 255) at (x, y)
// with the given kind, image and blend; the caller sets scale and angle. nullptr when full.
Effect* new_effect(int kind, int image, int blend, double x, double y);

// The parts of the effects step, in the order it runs them with the bomb's (see frame_steps.cpp).
// Enemy bursts, then boss bursts: each places its sparks.
void bursts_update();
// Every live effect grows, fades and ends by its kind.
void effects_update();
// Sparks around the ship every other frame of the hit window.
void player_hit_sparks();
// The HP gauge slides in over the first frames of the stage; part of the late field step.
void hp_gauge_slide();
