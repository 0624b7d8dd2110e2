// Bomb and screen shake.
#pragma once

// 40 updates of shake with amplitude 10.
void shake_start();
// Bomb release and the bomb's clock; run inside the effects step.
void bomb_update();
// One frame of field jitter; the first thing the effects step does.
void shake_update();
