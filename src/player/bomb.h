// Bomb and screen shake.
#pragma once

// 40 updates of shake with amplitude 10.
void shake_start();
