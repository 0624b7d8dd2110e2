// The atlas pages: pictures are copied in as they finish loading, each with a one-pixel border
// that repeats its edge, so bilinear sampling at a sprite's rim reads the picture's own edge, as
// it does on a texture of its own.
#include <algorithm>
#include <vector>

#include "platform/sdl/sdl_backend.h"

namespace {
constexpr int BORDER = 1;
}  // namespace

bool SdlPlatform::atlas_add(Atlas& atlas, SDL_Surface* surface, AtlasPlace& place) {
  if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_ARGB8888 ||
      surface->w <= 0 || surface->h <= 0)
    return false;
  const int w = surface->w + 2 * BORDER, h = surface->h + 2 * BORDER;
  if (w > atlas.page_size || h > atlas.page_size) return false;
  int x = 0, y = 0;
  size_t page = 0;
  while (page < atlas.pages.size() && !atlas.pages[page].packer.place(w, h, x, y)) ++page;
  if (page == atlas.pages.size()) {
    AtlasPage made(atlas.page_size);
    // One texture a page, its sampling switched as the draws need (a switch or two a frame): the
    // driver clears every new texture, and a second one per filter doubled that and each upload.
    made.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     atlas.page_size, atlas.page_size);
    if (made.texture == nullptr) return false;
    SDL_SetTextureScaleMode(made.texture, made.scale);
    if (!made.packer.place(w, h, x, y)) {
      SDL_DestroyTexture(made.texture);
      return false;
    }
    atlas.pages.push_back(std::move(made));
  }
  // The picture with its border: edge rows and columns repeated outward.
  std::vector<uint32_t> bordered(static_cast<size_t>(w) * h);
  SDL_LockSurface(surface);
  for (int row = 0; row < h; ++row) {
    const int from_row = std::clamp(row - BORDER, 0, surface->h - 1);
    const uint32_t* src = reinterpret_cast<const uint32_t*>(
        static_cast<const Uint8*>(surface->pixels) + from_row * surface->pitch);
    uint32_t* dst = bordered.data() + static_cast<size_t>(row) * w;
    std::fill_n(dst, BORDER, src[0]);
    std::copy_n(src, surface->w, dst + BORDER);
    std::fill_n(dst + BORDER + surface->w, BORDER, src[surface->w - 1]);
  }
  SDL_UnlockSurface(surface);
  // Sprites queued before this draw from the page as it was.
  flush_sprites();
  const SDL_Rect area{x, y, w, h};
  SDL_UpdateTexture(atlas.pages[page].texture, &area, bordered.data(), w * 4);
  place = AtlasPlace{static_cast<int>(page), x + BORDER, y + BORDER};
  return true;
}

void SdlPlatform::atlas_clear(Atlas& atlas) {
  flush_sprites();
  for (AtlasPage& page : atlas.pages)
    if (page.texture != nullptr) SDL_DestroyTexture(page.texture);
  atlas.pages.clear();
}
