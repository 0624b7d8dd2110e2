// Sprites gathered into one vertex array and drawn with one SDL_RenderGeometry for as long as
// they share a texture and a blend mode: turning and mirroring are done here on the CPU, and tint
// and alpha ride on each vertex, so thousands of bullets cost a handful of draws instead of one
// each. The platform flushes it before anything else reaches the renderer, keeping the order.
#pragma once

#include <SDL.h>

#include <vector>

class SpriteBatch {
 public:
  void start(SDL_Renderer* renderer, int quads);
  void stop();

  // Queues one quad: `src` in pixels of `texture` (tex_w x tex_h), `dst` as placed before it is
  // turned by `radians` about its centre.
  void add(SDL_Texture* texture, int tex_w, int tex_h, SDL_BlendMode blend, SDL_Color color,
           const SDL_Rect& src, const SDL_FRect& dst, double radians, bool mirror);
  // Draws what is queued.
  void flush();

 private:
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};
