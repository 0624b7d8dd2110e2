/*
 * Works out each sprite's four corners and texture coordinates on the CPU and queues them as two
 * triangles until something forces a draw. start() has to name the renderer first; add() calls
 * flush() itself when the texture or blend mode changes, and stop() draws the rest before letting
 * the renderer go. Quads are drawn in the order they were queued, so sprites that alternate
 * between two textures cost a draw at each switch.
 */
#include "platform/sdl/sprite_batch.h"

#include <cmath>
#include <utility>

void SpriteBatch::start(SDL_Renderer* renderer, int quads) {
  renderer_ = renderer;
  texture_ = nullptr;
  vertices_.clear();
  indices_.clear();
  // Room for a dense frame up front, so play does not allocate.
  vertices_.reserve(static_cast<size_t>(quads) * 4);
  indices_.reserve(static_cast<size_t>(quads) * 6);
}

void SpriteBatch::stop() {
  flush();
  renderer_ = nullptr;
}

void SpriteBatch::add(SDL_Texture* texture, int tex_w, int tex_h, SDL_BlendMode blend,
                      SDL_Color color, const SDL_Rect& src, const SDL_FRect& dst, double radians,
                      bool mirror) {
  // What is queued belongs to the old texture and blend mode, so it must be drawn before either
  // field changes.
  if (texture != texture_ || blend != blend_) {
    flush();
    texture_ = texture;
    blend_ = blend;
  }
  const float su = 1.0f / static_cast<float>(tex_w), sv = 1.0f / static_cast<float>(tex_h);
  float u0 = static_cast<float>(src.x) * su, u1 = static_cast<float>(src.x + src.w) * su;
  const float v0 = static_cast<float>(src.y) * sv, v1 = static_cast<float>(src.y + src.h) * sv;
  if (mirror) std::swap(u0, u1);
  const float hw = dst.w / 2, hh = dst.h / 2;
  const float cx = dst.x + hw, cy = dst.y + hh;
  float c = 1.0f, s = 0.0f;
  if (radians != 0.0) {
    c = static_cast<float>(std::cos(radians));
    s = static_cast<float>(std::sin(radians));
  }
  // Corners clockwise from the top left; y grows downward, so a positive angle turns clockwise.
  const float ax = hw * c, ay = hw * s;   // half the width, turned
  const float bx = -hh * s, by = hh * c;  // half the height, turned
  const int first = static_cast<int>(vertices_.size());
  vertices_.push_back(SDL_Vertex{{cx - ax - bx, cy - ay - by}, color, {u0, v0}});
  vertices_.push_back(SDL_Vertex{{cx + ax - bx, cy + ay - by}, color, {u1, v0}});
  vertices_.push_back(SDL_Vertex{{cx + ax + bx, cy + ay + by}, color, {u1, v1}});
  vertices_.push_back(SDL_Vertex{{cx - ax + bx, cy - ay + by}, color, {u0, v1}});
  // Both triangles share the diagonal from corner 0 to corner 2; the second quad of a batch has
  // first = 4 and adds 4, 5, 6, 4, 6, 7.
  for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + k);
}

void SpriteBatch::flush() {
  // Leaving early on an empty batch keeps the first add() after start() from drawing with the null
  // texture.
  if (indices_.empty() || renderer_ == nullptr) return;
  SDL_SetTextureBlendMode(texture_, blend_);
  SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}
