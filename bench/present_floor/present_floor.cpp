// The floor of the whole-stage window run: a bare SDL loop that shows an empty 640 x 480 frame
// (clear the target texture, stretch it into the window, present) at 60 frames a second, waiting
// for the same absolute deadlines the game's pacing keeps, and writes the interval between
// consecutive presents (ms, one a line). Whatever it shows of long intervals comes from the
// machine's window system and OpenGL driver, not from the game. The window is the frame's size
// unless one is given (scripts/bench-cpu gives the game's first window on its desktop), and the
// frame is stretched into it with nearest sampling unless "linear" is given (the game's default,
// smooth scaling).
// Usage: zentarok_present_floor FRAMES OUT_FILE [WINDOW_W WINDOW_H [nearest|linear]]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/monotonic_clock.h"

namespace {

constexpr int SCREEN_W = 640;
constexpr int SCREEN_H = 480;

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc == 3 || argc == 5 || argc == 6 ? std::atoi(argv[1]) : 0;
  const int window_w = argc >= 5 ? std::atoi(argv[3]) : SCREEN_W;
  const int window_h = argc >= 5 ? std::atoi(argv[4]) : SCREEN_H;
  const bool linear = argc == 6 && std::strcmp(argv[5], "linear") == 0;
  if (frames <= 0 || window_w <= 0 || window_h <= 0 ||
      (argc == 6 && !linear && std::strcmp(argv[5], "nearest") != 0)) {
    std::fprintf(stderr,
                 "usage: zentarok_present_floor FRAMES OUT_FILE [WINDOW_W WINDOW_H "
                 "[nearest|linear]]\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("present floor", SDL_WINDOWPOS_UNDEFINED,
                                        SDL_WINDOWPOS_UNDEFINED, window_w, window_h, 0);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
  SDL_Texture* screen = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                     SDL_TEXTUREACCESS_TARGET, SCREEN_W, SCREEN_H)
                                 : nullptr;
  if (screen == nullptr) {
    std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetTextureScaleMode(screen, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  std::vector<int64_t> presents;
  presents.reserve(static_cast<size_t>(frames));
  const int64_t start = monotonic_ns();
  for (int frame = 0; frame < frames; ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderTarget(renderer, screen);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // The game's deadlines: whole milliseconds, 1000 ms for every 60 frames.
    const int64_t deadline_ms = (frame + 1) / 60 * 1000 + ((frame + 1) % 60) * 1000 / 60;
    sleep_until_ns(start + deadline_ms * NS_PER_MS);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, screen, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    presents.push_back(monotonic_ns());
  }
  FILE* out = std::fopen(argv[2], "w");
  if (out == nullptr) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 2;
  }
  for (size_t i = 1; i < presents.size(); ++i)
    std::fprintf(out, "%.3f\n", static_cast<double>(presents[i] - presents[i - 1]) / NS_PER_MS);
  const bool written = std::fclose(out) == 0;
  SDL_Quit();
  return written ? 0 : 2;
}
