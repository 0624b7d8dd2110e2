// zentarok-soak --iterations N [--seed S] [--dir DIR]: long random play with the game's
// invariants checked after every frame. Exit 0 when they all held, 1 at the first broken one.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/soak/soak.h"

int main(int argc, char** argv) {
  long iterations = 0;
  unsigned long long seed = 1;
  const char* dir = nullptr;
  for (int i = 1; i < argc; ++i) {
    const bool has_value = i + 1 < argc;
    if (strcmp(argv[i], "--iterations") == 0 && has_value) {
      iterations = strtol(argv[++i], nullptr, 10);
    } else if (strcmp(argv[i], "--seed") == 0 && has_value) {
      seed = strtoull(argv[++i], nullptr, 10);
    } else if (strcmp(argv[i], "--dir") == 0 && has_value) {
      dir = argv[++i];
    } else {
      fprintf(stderr, "usage: zentarok-soak --iterations N [--seed S] [--dir DIR]\n");
      return 2;
    }
  }
  if (iterations <= 0) {
    fprintf(stderr, "zentarok-soak: --iterations must be a positive number\n");
    return 2;
  }
  if (dir != nullptr && chdir(dir) != 0) {
    fprintf(stderr, "zentarok-soak: cannot enter directory %s\n", dir);
    return 2;
  }
  const SoakResult r = run_soak(seed, iterations);
  printf("iterations %ld, program starts %ld\n", r.iterations, r.games);
  printf("frames: title %ld, menus %ld, play %ld, pause %ld, game over %ld, clear %ld, other %ld\n",
         r.scene_frames[0], r.scene_frames[1], r.scene_frames[2], r.scene_frames[3],
         r.scene_frames[4], r.scene_frames[5], r.scene_frames[6]);
  if (!r.ok) {
    printf("invariant broken at %s\n", r.failure.c_str());
    return 1;
  }
  printf("all invariants held\n");
  return 0;
}
