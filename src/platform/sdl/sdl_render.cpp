// Drawing into the back buffer: images, rectangles and the state that shapes them.
#include <algorithm>

#include "platform/sdl/sdl_backend.h"

namespace {

constexpr double DEGREES_PER_RADIAN = 180.0 / 3.14159265358979323846;

int clamp_byte(int v) {
  return std::clamp(v, 0, 255);
}

// Only BLEND_NONE looks at use_alpha, where it decides between blending by the texture's own alpha
// and a plain opaque copy. The other two modes always blend, so a picture drawn with transparent
// == 0 still shows its alpha under them.
SDL_BlendMode sdl_blend(int mode, bool use_alpha) {
  switch (mode) {
    case BLEND_ALPHA:
      return SDL_BLENDMODE_BLEND;
    case BLEND_ADD:
      return SDL_BLENDMODE_ADD;
    default:
      return use_alpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  }
}

}  // namespace

// An unknown mode is refused before anything is stored, so the previous mode and level both stay
// in force. A level out of range is clamped instead: 300 becomes 255.
int SdlPlatform::SetBlendMode(int mode, int level) {
  if (mode != BLEND_NONE && mode != BLEND_ALPHA && mode != BLEND_ADD) return -1;
  draw_.blend_mode = mode;
  draw_.blend_level = clamp_byte(level);
  return 0;
}

// 255 leaves a channel as it is and 0 makes it black. The values are read when something is drawn,
// so sprites already queued keep the brightness they were added with.
int SdlPlatform::SetDrawBrightness(int r, int g, int b) {
  draw_.bright_r = static_cast<Uint8>(clamp_byte(r));
  draw_.bright_g = static_cast<Uint8>(clamp_byte(g));
  draw_.bright_b = static_cast<Uint8>(clamp_byte(b));
  return 0;
}

// Only records the choice. sampled() carries it to a texture when that texture is next drawn.
int SdlPlatform::SetFilterMode(int mode) {
  if (mode != FILTER_NEAREST && mode != FILTER_BILINEAR) return -1;
  draw_.filter = mode;
  return 0;
}

int SdlPlatform::SetDrawArea(int x1, int y1, int x2, int y2) {
  // x2 and y2 lie just outside the area. On the 640 x 480 screen, x from 600 to 700 is clamped to
  // 600..640 and gives a width of 40. Corners in reverse order are not swapped as in DrawRect;
  // they give an empty area.
  x1 = std::clamp(x1, 0, SCREEN_W);
  x2 = std::clamp(x2, 0, SCREEN_W);
  y1 = std::clamp(y1, 0, SCREEN_H);
  y2 = std::clamp(y2, 0, SCREEN_H);
  draw_.clip = SDL_Rect{x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1)};
  apply_clip();
  return 0;
}

void SdlPlatform::apply_clip() {
  // Before the renderer is ready the area is only kept in draw_.clip.
  if (!ready()) return;
  // Queued sprites were drawn under the old area, so they must reach SDL before the clip rectangle
  // changes.
  flush_sprites();
  SDL_RenderSetClipRect(renderer_, &draw_.clip);
}

// Packs the channels as 0xRRGGBB, the layout DrawRect and the text drawing unpack. Clamping first
// keeps one channel from spilling into the next: (300, -5, 16) gives 0xFF0010.
unsigned SdlPlatform::GetColorValue(int r, int g, int b) {
  return static_cast<unsigned>(clamp_byte(r) << 16 | clamp_byte(g) << 8 | clamp_byte(b));
}

// Must come before anything that draws past the batch or changes state its sprites depend on.
// Without batching there is nothing to send, since draw_quad has already drawn each quad.
void SdlPlatform::flush_sprites() {
  if (batching_) batch_.flush();
}

// One textured quad with its blending, tint and alpha: queued in the batch, or on the software
// renderer (where a turned sprite is turned through a scratch surface either way, and batching
// saves nothing) drawn at once.
void SdlPlatform::draw_quad(SDL_Texture* texture, int tex_w, int tex_h, SDL_BlendMode blend,
                            SDL_Color color, const SDL_Rect& src, const SDL_FRect& dst,
                            double radians, bool mirror) {
  screen_blank_ = false;
  if (batching_) {
    batch_.add(texture, tex_w, tex_h, blend, color, src, dst, radians, mirror);
    return;
  }
  // These settings stay on the texture, and many pictures can share one atlas page, so all three
  // are set anew for each draw.
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  if (radians == 0.0 && !mirror) {
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
  } else {
    // SDL wants degrees, while the callers pass radians. The null centre makes the quad turn about
    // the middle of dst.
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, radians * DEGREES_PER_RADIAN, nullptr,
                      mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  }
}

int SdlPlatform::draw_image(const SDL_FRect& dst, double radians, bool mirror, int image,
                            int transparent) {
  // An unusable renderer, handle or slot returns -1. A draw that would merely show nothing returns
  // 0.
  if (!ready()) return -1;
  const ImageRecord* record = find_image(image);
  if (record == nullptr) return -1;
  TextureSlot* slot = slot_of(*record);
  if (slot == nullptr) return -1;
  const bool blended = draw_.blend_mode != BLEND_NONE;
  if (blended && draw_.blend_level == 0) return 0;  // invisible
  // A cell reaching past the picture (cut by the grid before the size was known) is cut to it,
  // its placement shrunk alike.
  SDL_Rect src = record->src;
  SDL_FRect placed = dst;
  const SDL_Rect picture{0, 0, slot->w, slot->h};
  SDL_Rect inside{};
  if (!SDL_IntersectRect(&src, &picture, &inside)) return 0;
  if (inside.w != src.w || inside.h != src.h) {
    // The scale from cell to screen is kept while the cut is made. A cell 64 wide at x = 32 in a
    // picture 80 wide keeps 48 columns; drawn 128 wide, its scale is 2, so it is placed 96 wide.
    // src.w and src.h cannot be zero here, because an empty rectangle has no intersection.
    const float sx = dst.w / static_cast<float>(src.w), sy = dst.h / static_cast<float>(src.h);
    placed = SDL_FRect{dst.x + static_cast<float>(inside.x - src.x) * sx,
                       dst.y + static_cast<float>(inside.y - src.y) * sy,
                       static_cast<float>(inside.w) * sx, static_cast<float>(inside.h) * sy};
    src = inside;
  }
  const bool use_alpha = transparent != 0 && slot->has_alpha;
  // The blend level becomes the alpha only when a blend mode is set; under BLEND_NONE the stored
  // level is ignored.
  const SDL_Color color{draw_.bright_r, draw_.bright_g, draw_.bright_b,
                        static_cast<Uint8>(blended ? draw_.blend_level : 255)};
  const SDL_BlendMode blend = sdl_blend(draw_.blend_mode, use_alpha);
  // A picture without a texture of its own lies on an atlas page, so its cell is moved from
  // picture to page coordinates: x = 32 in a picture placed at 100 becomes 132. The cut above has
  // to come first, or the cell could reach into a neighbouring picture on the page.
  if (slot->texture == nullptr) {
    AtlasPage& page = images_.atlas.pages[static_cast<size_t>(slot->place.page)];
    src.x += slot->place.x;
    src.y += slot->place.y;
    const int size = images_.atlas.page_size;
    draw_quad(sampled(page.texture, page.scale, draw_.filter), size, size, blend, color, src,
              placed, radians, mirror);
    return 0;
  }
  draw_quad(sampled(slot->texture, slot->scale, draw_.filter), slot->w, slot->h, blend, color, src,
            placed, radians, mirror);
  return 0;
}

// `scale` is the caller's record of how this same texture samples now. It is updated here, so the
// flushes are paid only when the filter really changes.
SDL_Texture* SdlPlatform::sampled(SDL_Texture* texture, SDL_ScaleMode& scale, int filter) {
  // A texture samples one way for every draw of it that SDL has queued, so a change of sampling
  // first sends those draws on.
  const SDL_ScaleMode wanted =
      filter == FILTER_BILINEAR ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
  if (scale != wanted) {
    // The batch goes first, since its sprites must be in SDL's queue before that queue is flushed.
    flush_sprites();
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(texture, wanted);
    scale = wanted;
  }
  return texture;
}

int SdlPlatform::DrawImage(int x, int y, int image, int transparent) {
  return DrawImageF(static_cast<float>(x), static_cast<float>(y), image, transparent);
}

int SdlPlatform::DrawImageF(float x, float y, int image, int transparent) {
  const ImageRecord* record = find_image(image);
  if (record == nullptr) return -1;
  // The size is that of the cell, not of the whole picture. draw_image does the ready check and
  // cuts a cell that is too large.
  const SDL_FRect dst{x, y, static_cast<float>(record->src.w), static_cast<float>(record->src.h)};
  return draw_image(dst, 0.0, false, image, transparent);
}

int SdlPlatform::DrawImageRotated(int x, int y, double scale, double angle, int image,
                                  int transparent, int mirror) {
  return DrawImageRotatedF(static_cast<float>(x), static_cast<float>(y), scale, angle, image,
                           transparent, mirror);
}

int SdlPlatform::DrawImageRotatedF(float x, float y, double scale, double angle, int image,
                                   int transparent, int mirror) {
  const ImageRecord* record = find_image(image);
  if (record == nullptr) return -1;
  // (x, y) is the centre of the scaled picture: a 64 x 32 cell at scale 2 centred on (100, 100)
  // covers 128 x 64 from (36, 68).
  const float w = static_cast<float>(record->src.w * scale);
  const float h = static_cast<float>(record->src.h * scale);
  const SDL_FRect dst{x - w / 2, y - h / 2, w, h};
  return draw_image(dst, angle, mirror != 0, image, transparent);
}

int SdlPlatform::DrawRect(int x1, int y1, int x2, int y2, unsigned color, int fill) {
  if (!ready()) return -1;
  const bool blended = draw_.blend_mode != BLEND_NONE;
  if (blended && draw_.blend_level == 0) return 0;
  // Rectangles go straight to SDL, so the sprites queued earlier are sent first to stay
  // underneath.
  flush_sprites();
  screen_blank_ = false;
  // Brightness is multiplied in by hand, as a rectangle has no texture to tint: 200 at brightness
  // 128 gives 100.
  const int r = (color >> 16 & 0xFF) * draw_.bright_r / 255;
  const int g = (color >> 8 & 0xFF) * draw_.bright_g / 255;
  const int b = (color & 0xFF) * draw_.bright_b / 255;
  SDL_SetRenderDrawBlendMode(renderer_, sdl_blend(draw_.blend_mode, false));
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(r), static_cast<Uint8>(g),
                         static_cast<Uint8>(b),
                         static_cast<Uint8>(blended ? draw_.blend_level : 255));
  // The corners may come in any order, and the larger coordinates are left out: (20, 20) to (10,
  // 10) covers 10 x 10 pixels from (10, 10).
  const SDL_Rect rect{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
  if (rect.w == 0 || rect.h == 0) return 0;
  const int result =
      fill != 0 ? SDL_RenderFillRect(renderer_, &rect) : SDL_RenderDrawRect(renderer_, &rect);
  return result == 0 ? 0 : -1;
}
