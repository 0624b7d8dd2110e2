// Per-frame steps of the enemies and their bullets.
#pragma once

void stage_timeline();
void enemy_update();
void bullet_groups_update();
