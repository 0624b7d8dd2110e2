// zentarok-soak --iterations N [--seed S] [--dir DIR]: long random play with the game's
// invariants checked after every frame and every play's start checked as its replay's would be.
// Exit 0 when they all held, 1 at the first broken one, 2 for a bad command line.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/soak/soak.h"

int main(int argc, char** argv) {
  CLI::App app{
      "zentarok-soak: random play on the game core without a window, every invariant of the "
      "game record checked after every frame and every play's start checked as a replay's.",
      "zentarok-soak"};
  long iterations = 0;
  std::string seed_written = "1";
  std::string dir;
  app.add_option("--iterations", iterations, "Main-loop iterations to play (more than 0)")
      ->required()
      ->type_name("N");
  app.add_option("--seed", seed_written, "Seed of the random player and the game (default 1)")
      ->type_name("S");
  app.add_option("--dir", dir, "Folder to play in (the options screens write settings there)")
      ->check(CLI::ExistingDirectory)
      ->type_name("DIR");
  app.set_version_flag("--version", std::string("zentarok-soak ") + ZENTAROK_VERSION);
  app.footer(
      "Exit status: 0 when everything held, 1 at the first broken invariant or refused "
      "start (named with its iteration), 2 for a bad option.");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    fputs(app.help().c_str(), stdout);
    return 0;
  } catch (const CLI::CallForVersion& version) {
    printf("%s\n", version.what());
    return 0;
  } catch (const CLI::ParseError& error) {
    fprintf(stderr, "zentarok-soak: %s (zentarok-soak --help lists the options)\n", error.what());
    return 2;
  }
  // A seed is written in digits alone: "-1" would wrap round to another number.
  char* seed_end = nullptr;
  errno = 0;
  const uint64_t seed = strtoull(seed_written.c_str(), &seed_end, 10);
  if (seed_written.empty() || !isdigit(static_cast<unsigned char>(seed_written[0])) ||
      *seed_end != '\0' || errno != 0) {
    fprintf(stderr, "zentarok-soak: bad value \"%s\" for --seed\n", seed_written.c_str());
    return 2;
  }
  if (iterations <= 0) {
    fprintf(stderr, "zentarok-soak: --iterations must be more than 0, not %ld\n", iterations);
    return 2;
  }
  if (!dir.empty() && chdir(dir.c_str()) != 0) {
    fprintf(stderr, "zentarok-soak: cannot enter the folder %s\n", dir.c_str());
    return 2;
  }
  const SoakResult r = run_soak(seed, iterations);
  printf("iterations %ld, program starts %ld, starts checked: %ld plays, %ld practices\n",
         r.iterations, r.games, r.play_starts, r.practice_starts);
  printf("frames: title %ld, menus %ld, play %ld, pause %ld, game over %ld, clear %ld, other %ld\n",
         r.scene_frames[0], r.scene_frames[1], r.scene_frames[2], r.scene_frames[3],
         r.scene_frames[4], r.scene_frames[5], r.scene_frames[6]);
  if (!r.ok) {
    printf("broken at %s\n", r.failure.c_str());
    return 1;
  }
  printf("all invariants held\n");
  return 0;
}
