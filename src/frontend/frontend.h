// Screens outside play.
#pragma once

void title_step();
void difficulty_step();
void options_step();
void buttons_step();
void volume_step();
void pages_step();
// Runs after every scene handler: pause and stage-clear checks, scenes 300 and 301.
void after_handler();
