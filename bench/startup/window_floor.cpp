// The floor of the game's start-up: a bare SDL program that opens a 1280 x 960 window (the game's
// first window on a 1920 x 1080 desktop) with an accelerated renderer, presents one black frame
// and ends. scripts/bench-startup times it beside the game's own start to the title. The window is
// made ready for the renderer SDL will pick (OpenGL unless another is named), as the game's is,
// so SDL never has to make it a second time.
#include <SDL.h>

#include <cstdio>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no window: %s\n", SDL_GetError());
    return 1;
  }
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool opengl =
      driver == nullptr || driver[0] == '\0' || SDL_strncasecmp(driver, "opengl", 6) == 0;
  SDL_Window* window =
      SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 960,
                       SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | (opengl ? SDL_WINDOW_OPENGL : 0));
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (renderer == nullptr) {
    std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  SDL_Quit();
  return 0;
}
