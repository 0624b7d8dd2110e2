/*
 * Turns a recorded list of draw calls into ready-made sprites once, then replays them with as
 * little work per frame as possible. build() folds the recorded blend, brightness and filter
 * settings into each sprite and makes two sets of textures: one per file, and all files packed
 * into an atlas. draw() walks the same ops_ list either way, and clip changes sit in that list as
 * entries of their own, so they take effect in recorded order. build() must have succeeded before
 * draw(), since the drawing indexes its textures without checks.
 */
#include "raw_floor.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr double DEGREES_PER_RADIAN = 180.0 / 3.14159265358979323846;
constexpr int ATLAS_W = 2048;

// The caller owns the returned surface. Null means that loading or converting failed. ARGB8888 is
// also the atlas format, so build() can upload the pixels without converting them again.
SDL_Surface* load_argb(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) return nullptr;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return converted;
}

}  // namespace

// Destroying a renderer also frees its textures, so this object must go before the renderer given
// to build(). An atlas entry is still null if build() stopped early.
RawFloor::~RawFloor() {
  for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
  for (SDL_Texture* t : atlas_)
    if (t != nullptr) SDL_DestroyTexture(t);
}

int RawFloor::sprites() const {
  return static_cast<int>(
      std::count_if(ops_.begin(), ops_.end(), [](const RawSprite& s) { return !s.clip_change; }));
}

bool RawFloor::build(SDL_Renderer* renderer, const CapturePlatform& recording, std::string& error) {
  renderer_ = renderer;
  std::map<std::string, int> file_of;
  std::vector<SDL_Surface*> surfaces;
  std::vector<bool> linear;
  // These settings are state: each holds for the draws that follow until a later call of its kind
  // replaces it.
  int mode = BLEND_NONE, level = 255, filter = FILTER_NEAREST;
  Uint8 bright[3] = {255, 255, 255};
  const auto byte = [](int v) { return static_cast<Uint8>(std::clamp(v, 0, 255)); };
  for (const DrawCall& c : recording.frame) {
    switch (c.op) {
      case Op::Blend:
        mode = c.a;
        level = std::clamp(c.b, 0, 255);
        // Inside the switch, continue moves on to the next recorded call. Only the image calls
        // fall through to the sprite code below.
        continue;
      case Op::Brightness:
        bright[0] = byte(c.a), bright[1] = byte(c.b), bright[2] = byte(c.c);
        continue;
      case Op::Filter:
        filter = c.a;
        continue;
      case Op::Area: {
        // The area comes as two corners and SDL wants a position and size. For example, x1 = -10
        // and x2 = 700 become 0 and 640, a width of 640; swapped corners give a size of 0 rather
        // than a negative one.
        const int x1 = std::clamp(c.a, 0, SCREEN_W), x2 = std::clamp(c.c, 0, SCREEN_W);
        const int y1 = std::clamp(c.b, 0, SCREEN_H), y2 = std::clamp(c.d, 0, SCREEN_H);
        RawSprite clip{};
        clip.clip_change = true;
        clip.clip = SDL_Rect{x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1)};
        ops_.push_back(clip);
        continue;
      }
      case Op::Text:
        continue;
      default:
        break;
    }
    const RecordedImage* image = recording.image(c.a);
    if (image == nullptr) continue;
    const bool blended = mode != BLEND_NONE;
    // At level 0 a blended sprite would leave the target unchanged, so it is not issued at all.
    if (blended && level == 0) continue;
    // Images cut from the same file share one index, so a sheet of many cells is loaded and packed
    // once.
    auto found = file_of.find(image->path);
    if (found == file_of.end()) {
      SDL_Surface* surface = load_argb(image->path);
      if (surface == nullptr) {
        error = "cannot load " + image->path;
        return false;
      }
      found = file_of.emplace(image->path, static_cast<int>(surfaces.size())).first;
      surfaces.push_back(surface);
      linear.push_back(false);
    }
    RawSprite s{};
    s.file = found->second;
    SDL_Surface* file = surfaces[static_cast<size_t>(s.file)];
    s.src = image->w == 0 ? SDL_Rect{0, 0, file->w, file->h}
                          : SDL_Rect{image->x, image->y, image->w, image->h};
    const bool turned = c.op == Op::Rotated || c.op == Op::RotatedF;
    const double scale = turned ? c.scale : 1.0;
    const float w = static_cast<float>(s.src.w * scale), h = static_cast<float>(s.src.h * scale);
    const float x = static_cast<float>(c.x), y = static_cast<float>(c.y);
    // Turned calls give the sprite's centre, the others its top left corner. A 32 x 32 cell at
    // scale 2 centred on (100, 100) gets a 64 x 64 rectangle at (68, 68).
    s.dst = turned ? SDL_FRect{x - w / 2, y - h / 2, w, h} : SDL_FRect{x, y, w, h};
    s.radians = turned ? c.angle : 0.0;
    s.degrees = s.radians * DEGREES_PER_RADIAN;
    s.mirror = turned && c.c != 0;
    s.linear = filter == FILTER_BILINEAR;
    linear[static_cast<size_t>(s.file)] = s.linear;
    // An alpha or additive mode wins over the call's own transparency flag, c.b, which counts only
    // in the remaining modes.
    s.blend = mode == BLEND_ALPHA ? SDL_BLENDMODE_BLEND
              : mode == BLEND_ADD ? SDL_BLENDMODE_ADD
              : c.b != 0          ? SDL_BLENDMODE_BLEND
                                  : SDL_BLENDMODE_NONE;
    s.color = SDL_Color{bright[0], bright[1], bright[2], static_cast<Uint8>(blended ? level : 255)};
    ops_.push_back(s);
  }

  // One texture per file, and the files packed in rows into the atlas (tallest first).
  std::vector<int> order(surfaces.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // With the tallest first, the first file of a row sets its height and little room is lost under
  // the others.
  std::sort(order.begin(), order.end(),
            [&](int a, int b) { return surfaces[a]->h > surfaces[b]->h; });
  atlas_at_.assign(surfaces.size(), SDL_Point{0, 0});
  int x = 0, y = 0, row_h = 0;
  for (int i : order) {
    SDL_Surface* s = surfaces[static_cast<size_t>(i)];
    // Two files 1000 wide fit in one row, at x = 0 and 1001; a third, 100 wide, would end at 2102,
    // past 2048, and starts the next row.
    if (x + s->w > ATLAS_W) {
      x = 0;
      y += row_h;
      row_h = 0;
    }
    atlas_at_[static_cast<size_t>(i)] = SDL_Point{x, y};
    // The spare pixel keeps linear sampling at a file's edge from reaching into its neighbour.
    x += s->w + 1;
    row_h = std::max(row_h, s->h + 1);
  }
  atlas_w_ = ATLAS_W;
  atlas_h_ = y + row_h;
  // Sampling belongs to the texture, so each mode has its own copy; index 1 is the linear one, as
  // draw_geometry() expects.
  for (int k = 0; k < 2; ++k) {
    atlas_[k] = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                  atlas_w_, atlas_h_);
    if (atlas_[k] == nullptr) {
      error = std::string("cannot make the atlas: ") + SDL_GetError();
      return false;
    }
    SDL_SetTextureScaleMode(atlas_[k], k == 1 ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }
  for (size_t i = 0; i < surfaces.size(); ++i) {
    SDL_Surface* s = surfaces[i];
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, s);
    SDL_SetTextureScaleMode(texture, linear[i] ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    textures_.push_back(texture);
    const SDL_Rect place{atlas_at_[i].x, atlas_at_[i].y, s->w, s->h};
    for (SDL_Texture* atlas : atlas_) SDL_UpdateTexture(atlas, &place, s->pixels, s->pitch);
    SDL_FreeSurface(s);
  }
  return true;
}

void RawFloor::draw(FloorWay way) {
  if (way == FloorWay::CopyEx)
    draw_copy_ex();
  else
    draw_geometry();
}

void RawFloor::draw_copy_ex() {
  for (const RawSprite& s : ops_) {
    if (s.clip_change) {
      SDL_RenderSetClipRect(renderer_, &s.clip);
      continue;
    }
    SDL_Texture* texture = textures_[static_cast<size_t>(s.file)];
    // Blend mode and tint are kept by the texture, which several sprites may share, so they are
    // set anew for each sprite.
    SDL_SetTextureBlendMode(texture, s.blend);
    SDL_SetTextureColorMod(texture, s.color.r, s.color.g, s.color.b);
    SDL_SetTextureAlphaMod(texture, s.color.a);
    if (s.degrees == 0.0 && !s.mirror)
      SDL_RenderCopyF(renderer_, texture, &s.src, &s.dst);
    else
      SDL_RenderCopyExF(renderer_, texture, &s.src, &s.dst, s.degrees, nullptr,
                        s.mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  }
}

// Issues the queued quads as one call and empties both lists together, as the indices count from
// the start of vertices_. With nothing queued it returns before using the texture, which is still
// null at the first call of a frame.
void RawFloor::flush(SDL_Texture* texture, SDL_BlendMode blend) {
  if (indices_.empty()) return;
  SDL_SetTextureBlendMode(texture, blend);
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

void RawFloor::draw_geometry() {
  SDL_Texture* texture = nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  const float su = 1.0f / static_cast<float>(atlas_w_), sv = 1.0f / static_cast<float>(atlas_h_);
  for (const RawSprite& s : ops_) {
    if (s.clip_change) {
      // Quads already queued belong under the old clip area, so they must be drawn before it
      // changes.
      flush(texture, blend);
      SDL_RenderSetClipRect(renderer_, &s.clip);
      continue;
    }
    SDL_Texture* wanted = atlas_[s.linear ? 1 : 0];
    // Only the texture and the blend mode break a run. Tint and alpha travel in the vertices, so
    // they may differ within one.
    if (wanted != texture || s.blend != blend) {
      flush(texture, blend);
      texture = wanted;
      blend = s.blend;
    }
    const SDL_Point at = atlas_at_[static_cast<size_t>(s.file)];
    // Texture coordinates run from 0 to 1 over the atlas: a 64-wide cell at atlas x = 512 spans
    // 512 / 2048 = 0.25 to 576 / 2048 = 0.28125.
    float u0 = static_cast<float>(at.x + s.src.x) * su;
    float u1 = static_cast<float>(at.x + s.src.x + s.src.w) * su;
    const float v0 = static_cast<float>(at.y + s.src.y) * sv;
    const float v1 = static_cast<float>(at.y + s.src.y + s.src.h) * sv;
    if (s.mirror) std::swap(u0, u1);
    const float hw = s.dst.w / 2, hh = s.dst.h / 2;
    const float cx = s.dst.x + hw, cy = s.dst.y + hh;
    const float c = static_cast<float>(std::cos(s.radians));
    const float n = static_cast<float>(std::sin(s.radians));
    const int first = static_cast<int>(vertices_.size());
    const float corner_x[4] = {-hw, hw, hw, -hw}, corner_y[4] = {-hh, -hh, hh, hh};
    const float u[4] = {u0, u1, u1, u0}, v[4] = {v0, v0, v1, v1};
    for (int k = 0; k < 4; ++k) {
      // Turns the corner about the sprite's centre. As y grows downwards, a positive angle turns
      // clockwise, as in SDL_RenderCopyExF: at 90 degrees the top left corner (-hw, -hh) lands at
      // (hh, -hw).
      vertices_.push_back(SDL_Vertex{SDL_FPoint{cx + corner_x[k] * c - corner_y[k] * n,
                                                cy + corner_x[k] * n + corner_y[k] * c},
                                     s.color, SDL_FPoint{u[k], v[k]}});
    }
    // Two triangles share the diagonal from corner 0 to corner 2. The second quad of a run has
    // first = 4 and adds 4, 5, 6, 4, 6, 7.
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + k);
  }
  // The last run has no change after it to trigger its drawing.
  flush(texture, blend);
}
