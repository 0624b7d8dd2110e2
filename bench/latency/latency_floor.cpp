// The floors of the key-to-screen latency (scripts/bench-latency): a bare SDL window of the game's
// first size whose colour flips at each key press. "paced" keeps the game's 60 frames a second at
// the same absolute deadlines and, at each, reads the events, draws and presents at once (the
// best a paced loop can do); "immediate" waits for an event and presents as soon as it arrives
// (the window system's own floor); "scaled" is "paced" showing its colour as the game shows its
// picture: drawn into a 640 x 480 frame that is stretched smoothly into the window (what the
// game's picture costs on its way to the screen, whatever is drawn into it).
// Usage: zentarok_latency_floor paced|immediate|scaled
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "platform/monotonic_clock.h"

namespace {

constexpr int WINDOW_W = 1280;
constexpr int WINDOW_H = 960;

// Reads the waiting events; false once the window is closed.
bool read_events(bool& bright) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) return false;
    if (event.type == SDL_KEYDOWN && event.key.repeat == 0) bright = !bright;
  }
  return true;
}

constexpr int FRAME_W = 640;
constexpr int FRAME_H = 480;

// The frame of "scaled", or nullptr.
SDL_Texture* frame = nullptr;

void show(SDL_Renderer* renderer, bool bright) {
  const Uint8 level = bright ? 255 : 0;
  SDL_SetRenderTarget(renderer, frame);
  SDL_SetRenderDrawColor(renderer, level, level, level, 255);
  SDL_RenderClear(renderer);
  if (frame != nullptr) {
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, frame, nullptr, nullptr);
  }
  SDL_RenderPresent(renderer);
}

}  // namespace

int main(int argc, char** argv) {
  const char* mode = argc == 2 ? argv[1] : "";
  const bool scaled = std::strcmp(mode, "scaled") == 0;
  const bool paced = scaled || std::strcmp(mode, "paced") == 0;
  if (!paced && std::strcmp(mode, "immediate") != 0) {
    std::fprintf(stderr, "usage: zentarok_latency_floor paced|immediate|scaled\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Zentarok", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        WINDOW_W, WINDOW_H, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (renderer != nullptr && scaled) {
    frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, FRAME_W,
                              FRAME_H);
    if (frame != nullptr) SDL_SetTextureScaleMode(frame, SDL_ScaleModeLinear);
  }
  if (renderer == nullptr || (scaled && frame == nullptr)) {
    std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
    return 1;
  }
  bool bright = false;
  show(renderer, bright);
  if (!paced) {
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
      if (event.type == SDL_QUIT) break;
      if (event.type != SDL_KEYDOWN || event.key.repeat != 0) continue;
      bright = !bright;
      show(renderer, bright);
    }
  } else {
    const int64_t start = monotonic_ns();
    for (int64_t frame = 1;; ++frame) {
      // The game's deadlines: whole milliseconds, 1000 ms for every 60 frames.
      sleep_until_ns(start + (frame / 60 * 1000 + (frame % 60) * 1000 / 60) * NS_PER_MS);
      if (!read_events(bright)) break;
      show(renderer, bright);
    }
  }
  SDL_Quit();
  return 0;
}
