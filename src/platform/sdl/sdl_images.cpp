// Images: loading PNG files (at once, or decoded on a background thread while asynchronous
// loading is on), cutting them into cells, the off-screen screen images and the screen capture.
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>

#include "platform/sdl/png_check.h"
#include "platform/sdl/sdl_backend.h"

namespace {

bool readable(const char* path) {
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

// Decoded images are kept in one pixel layout so every texture is made the same way.
SDL_Surface* decode_png(const char* path) {
  SDL_Surface* loaded = IMG_Load(path);
  if (loaded == nullptr) return nullptr;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return converted;
}

}  // namespace

const ImageRecord* SdlPlatform::find_image(int handle) const {
  const long index = static_cast<long>(handle) - IMAGE_HANDLE_BASE;
  if (index < static_cast<long>(images_.first_live_image) ||
      index >= static_cast<long>(images_.images.size()))
    return nullptr;
  return &images_.images[static_cast<size_t>(index)];
}

// The texture behind an image, or nullptr while it is still loading or failed to load. A picture
// left for its first draw is decoded now.
TextureSlot* SdlPlatform::slot_of(const ImageRecord& image) {
  TextureSlot& slot = images_.slots[static_cast<size_t>(image.slot)];
  if (slot.state == TextureState::OnFirstDraw) {
    const std::string path = std::move(slot.path);
    slot.path.clear();
    SDL_Surface* surface = decode_png(path.c_str());
    make_texture(slot, surface);
    SDL_FreeSurface(surface);
  }
  return slot.state == TextureState::Ready ? &slot : nullptr;
}

int SdlPlatform::new_slot() {
  images_.slots.push_back(TextureSlot{});
  return static_cast<int>(images_.slots.size() - 1);
}

int SdlPlatform::new_image(int slot, const SDL_Rect& src) {
  images_.images.push_back(ImageRecord{slot, src});
  return IMAGE_HANDLE_BASE + static_cast<int>(images_.images.size() - 1);
}

// Into the atlas when it fits, else a texture of its own.
bool SdlPlatform::make_texture(TextureSlot& slot, SDL_Surface* surface) {
  slot.texture = nullptr;
  slot.place = AtlasPlace{};
  slot.state = TextureState::Failed;
  if (surface == nullptr) return false;
  slot.w = surface->w;
  slot.h = surface->h;
  if (!atlas_add(images_.atlas, surface, slot.place)) {
    slot.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (slot.texture == nullptr) return false;
    slot.scale = SDL_ScaleModeNearest;
    SDL_SetTextureScaleMode(slot.texture, slot.scale);
  }
  slot.state = TextureState::Ready;
  return true;
}

int SdlPlatform::LoadImage(const char* path) {
  int handle = INVALID_HANDLE;
  if (LoadImageCells(path, 1, 1, 1, 0, 0, &handle) != 0) return INVALID_HANDLE;
  return handle;
}

// cell_w or cell_h of 0 (used by LoadImage) means the whole picture.
int SdlPlatform::LoadImageCells(const char* path, int total, int across, int down, int cell_w,
                                int cell_h, int* out) {
  if (out == nullptr || total <= 0) return -1;
  for (int i = 0; i < total; ++i) out[i] = INVALID_HANDLE;
  const bool whole = cell_w == 0 && cell_h == 0 && total == 1;
  if (!ready() || path == nullptr || across <= 0 || down <= 0) return -1;
  const std::string file = asset_path(path);
  path = file.c_str();
  if (!whole && (cell_w <= 0 || cell_h <= 0)) return -1;
  if (!readable(path)) return -1;

  const int slot = new_slot();
  int width = 0, height = 0;
  const bool decoded = !headless() || pictures_shown_;
  if (images_.on_first_draw && decoded) {
    // Its size now, from the file's header; its pixels at its first draw.
    if (!check_png_file(path, &width, &height)) return -1;
    TextureSlot& made = images_.slots[static_cast<size_t>(slot)];
    made.state = TextureState::OnFirstDraw;
    made.path = path;
    made.w = width;
    made.h = height;
  } else if (images_.async && !headless()) {
    // The size is not known before decoding, so cells are cut by the grid alone.
    images_.slots[static_cast<size_t>(slot)].state = TextureState::Pending;
    {
      std::lock_guard<std::mutex> guard(images_.loader.lock);
      images_.loader.jobs.push_back(LoadJob{slot, path});
    }
    images_.loader.outstanding.insert(slot);
    images_.loader.wake.notify_one();
    width = whole ? 0 : across * cell_w;
    height = whole ? 0 : down * cell_h;
  } else if (!decoded) {
    // Nothing is ever drawn: the file is checked whole and its size read, and no texture is made.
    if (!check_png_file(path, &width, &height)) return -1;
  } else {
    SDL_Surface* surface = decode_png(path);
    const bool made = make_texture(images_.slots[static_cast<size_t>(slot)], surface);
    if (surface != nullptr) {
      width = surface->w;
      height = surface->h;
    }
    SDL_FreeSurface(surface);
    if (!made) return -1;
  }

  if (whole) {
    out[0] = new_image(slot, SDL_Rect{0, 0, width, height});
    return 0;
  }
  // Reading order: along the first row, then the next. Cells outside the picture stay invalid.
  for (int i = 0; i < total && i < across * down; ++i) {
    const SDL_Rect src{(i % across) * cell_w, (i / across) * cell_h, cell_w, cell_h};
    if (src.x + src.w <= width && src.y + src.h <= height) out[i] = new_image(slot, src);
  }
  return 0;
}

int SdlPlatform::MakeScreenImage(int w, int h, int with_alpha) {
  if (!ready() || w <= 0 || h <= 0) return INVALID_HANDLE;
  const int slot = new_slot();
  TextureSlot& made = images_.slots[static_cast<size_t>(slot)];
  made.texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (made.texture == nullptr) return INVALID_HANDLE;
  made.state = TextureState::Ready;
  made.has_alpha = with_alpha != 0;
  made.w = w;
  made.h = h;
  SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeNearest);
  // Starts black and opaque, like a cleared screen.
  flush_sprites();
  SDL_SetRenderTarget(renderer_, made.texture);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, with_alpha != 0 ? 0 : 255);
  SDL_RenderClear(renderer_);
  restore_target();
  return new_image(slot, SDL_Rect{0, 0, w, h});
}

int SdlPlatform::CaptureScreen(int x1, int y1, int x2, int y2, int image) {
  const ImageRecord* record = find_image(image);
  if (record == nullptr || !ready() || screen_ == nullptr) return -1;
  TextureSlot* slot = slot_of(*record);
  if (slot == nullptr || slot->texture == nullptr) return -1;  // pictures in the atlas included
  int access = 0;
  if (SDL_QueryTexture(slot->texture, nullptr, &access, nullptr, nullptr) != 0 ||
      access != SDL_TEXTUREACCESS_TARGET)
    return -1;
  SDL_Rect src{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
  const SDL_Rect whole{0, 0, SCREEN_W, SCREEN_H};
  if (!SDL_IntersectRect(&src, &whole, &src)) return -1;
  flush_sprites();  // the capture holds every sprite drawn before it
  const SDL_Rect dst{record->src.x, record->src.y, std::min(src.w, record->src.w),
                     std::min(src.h, record->src.h)};
  src.w = dst.w;
  src.h = dst.h;
  SDL_SetRenderTarget(renderer_, slot->texture);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetTextureBlendMode(screen_, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(screen_, 255, 255, 255);
  SDL_SetTextureAlphaMod(screen_, 255);
  SDL_ScaleMode screen_scale = SDL_ScaleModeLinear;
  SDL_GetTextureScaleMode(screen_, &screen_scale);
  SDL_RenderFlush(renderer_);
  SDL_SetTextureScaleMode(screen_, SDL_ScaleModeNearest);
  const int copied = SDL_RenderCopy(renderer_, screen_, &src, &dst);
  SDL_RenderFlush(renderer_);
  SDL_SetTextureScaleMode(screen_, screen_scale);
  restore_target();
  return copied == 0 ? 0 : -1;
}

int SdlPlatform::DeleteAllImages() {
  // Loads still being decoded are dropped when they arrive (their slot is retired).
  atlas_clear(images_.atlas);
  for (size_t i = images_.first_live_slot; i < images_.slots.size(); ++i) {
    TextureSlot& slot = images_.slots[i];
    if (slot.texture != nullptr) SDL_DestroyTexture(slot.texture);
    slot.texture = nullptr;
    slot.state = TextureState::Failed;
    slot.path.clear();
  }
  images_.first_live_slot = images_.slots.size();
  images_.first_live_image = images_.images.size();
  return 0;
}

int SdlPlatform::SetAsyncLoading(int enabled) {
  images_.async = enabled != 0;
  return 0;
}

int SdlPlatform::SetLoadOnFirstDraw(int enabled) {
  images_.on_first_draw = enabled != 0;
  return 0;
}

int SdlPlatform::PendingLoadCount() {
  poll_loads();
  int pending = 0;
  for (size_t i = images_.first_live_slot; i < images_.slots.size(); ++i)
    if (images_.slots[i].state == TextureState::Pending) ++pending;
  return pending;
}

// ---- background decoding ----

namespace {

// Decoding is the start-up's longest wait; a few threads share it without crowding the game.
constexpr unsigned MAX_DECODE_THREADS = 4;

void decode_jobs(AsyncLoader& loader) {
  for (;;) {
    LoadJob job;
    {
      std::unique_lock<std::mutex> guard(loader.lock);
      loader.wake.wait(guard, [&loader] { return loader.quit || !loader.jobs.empty(); });
      if (loader.quit) return;
      job = std::move(loader.jobs.front());
      loader.jobs.pop_front();
    }
    SDL_Surface* surface = decode_png(job.path.c_str());
    std::lock_guard<std::mutex> guard(loader.lock);
    loader.done.push_back(LoadResult{job.slot, surface});
  }
}

}  // namespace

void SdlPlatform::start_loader() {
  AsyncLoader& loader = images_.loader;
  if (!loader.workers.empty()) return;
  loader.quit = false;
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, MAX_DECODE_THREADS);
  for (unsigned i = 0; i < threads; ++i)
    loader.workers.emplace_back([&loader] { decode_jobs(loader); });
}

void SdlPlatform::stop_loader() {
  AsyncLoader& loader = images_.loader;
  if (!loader.workers.empty()) {
    {
      std::lock_guard<std::mutex> guard(loader.lock);
      loader.quit = true;
    }
    loader.wake.notify_all();
    for (std::thread& worker : loader.workers) worker.join();
    loader.workers.clear();
  }
  loader.jobs.clear();
  for (LoadResult& result : loader.done) SDL_FreeSurface(result.surface);
  loader.done.clear();
  for (auto& waiting : loader.arrived) SDL_FreeSurface(waiting.second);
  loader.arrived.clear();
  loader.outstanding.clear();
}

void SdlPlatform::poll_loads() {
  AsyncLoader& loader = images_.loader;
  if (loader.workers.empty()) return;
  {
    std::lock_guard<std::mutex> guard(loader.lock);
    if (loader.done.empty()) return;
    for (const LoadResult& result : loader.done)
      loader.arrived.emplace(result.slot, result.surface);
    loader.done.clear();
  }
  // Made in the order queued: a decoded picture waits for every one queued before it.
  std::vector<LoadResult> finished;
  while (!loader.arrived.empty() && !loader.outstanding.empty() &&
         loader.arrived.begin()->first == *loader.outstanding.begin()) {
    finished.push_back(LoadResult{loader.arrived.begin()->first, loader.arrived.begin()->second});
    loader.arrived.erase(loader.arrived.begin());
    loader.outstanding.erase(loader.outstanding.begin());
  }
  for (LoadResult& result : finished) {
    const size_t index = static_cast<size_t>(result.slot);
    if (index >= images_.first_live_slot) {
      TextureSlot& slot = images_.slots[index];
      make_texture(slot, result.surface);
      // Whole images learn their size now; cells were cut by the grid when queued.
      if (result.surface != nullptr) {
        for (size_t i = images_.first_live_image; i < images_.images.size(); ++i) {
          ImageRecord& image = images_.images[i];
          if (image.slot == result.slot && image.src.w == 0 && image.src.h == 0) {
            image.src.w = result.surface->w;
            image.src.h = result.surface->h;
          }
        }
      }
    }
    SDL_FreeSurface(result.surface);
  }
  // The last picture queued is made: what the decoding threads held goes back to the system.
  if (!finished.empty() && loader.outstanding.empty()) malloc_trim(0);
}
