// The window and how the picture fills it: the first window's size and place, fullscreen, the
// 4:3 picture with black bars, sharp or smooth sampling, and the mouse pointer.
#include "platform/picture_rect.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// A remembered place counts only while the window's top edge still shows on some display, so a
// window never comes back out of reach after a screen was unplugged.
bool place_on_a_display(int x, int y, int w) {
  const int displays = SDL_GetNumVideoDisplays();
  for (int i = 0; i < displays; ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
    const SDL_Rect top{x, y, w, 1};
    SDL_Rect seen;
    if (SDL_IntersectRect(&bounds, &top, &seen) && seen.w >= w / 4) return true;
  }
  return false;
}

}  // namespace

int SdlPlatform::ChangeWindowMode(int windowed) {
  const bool now_windowed = windowed != 0;
  // The windowed size and place are kept as they were before the screen was filled.
  if (window_ != nullptr && windowed_ && !now_windowed) keep_window_geometry();
  windowed_ = now_windowed;
  display_.fullscreen = !windowed_;
  if (window_ != nullptr) {
    SDL_SetWindowFullscreen(window_, windowed_ ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    apply_pointer();
  }
  return 0;
}

SDL_Rect SdlPlatform::first_window_rect() const {
  SDL_Rect usable{0, 0, SCREEN_W, SCREEN_H};
  const bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0;
  SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, display_.window_w,
                 display_.window_h};
  // A size the desktop cannot hold (another screen, a damaged file) gives the first size again.
  const bool size_fits = place.w >= SCREEN_W / 2 && place.h >= SCREEN_H / 2 &&
                         (!known || (place.w <= usable.w && place.h <= usable.h));
  if (!size_fits) {
    const int scale = known ? largest_picture_scale(usable.w, usable.h) : 1;
    place.w = SCREEN_W * scale;
    place.h = SCREEN_H * scale;
  }
  if (size_fits && display_.window_x != WINDOW_PLACE_UNSET &&
      display_.window_y != WINDOW_PLACE_UNSET &&
      place_on_a_display(display_.window_x, display_.window_y, place.w)) {
    place.x = display_.window_x;
    place.y = display_.window_y;
  }
  return place;
}

void SdlPlatform::keep_window_geometry() {
  if (window_ == nullptr) return;
  // A maximised window keeps the size it would return to.
  if ((SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED)) != 0) return;
  SDL_GetWindowSize(window_, &display_.window_w, &display_.window_h);
  SDL_GetWindowPosition(window_, &display_.window_x, &display_.window_y);
  // A window manager puts its frame where a new window is asked to go, and the window itself
  // inside the frame: the place kept is the frame's, so the window comes back where it was
  // rather than a title bar lower at every start.
  int top = 0, left = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
    display_.window_x -= left;
    display_.window_y -= top;
  }
}

void SdlPlatform::SetDisplaySettings(const DisplaySettings& settings) {
  const DisplaySettings before = GetDisplaySettings();
  display_.sharp_pixels = settings.sharp_pixels;
  if (window_ == nullptr) {
    display_ = settings;
    windowed_ = !settings.fullscreen;
    return;
  }
  apply_sampling();
  if (settings.fullscreen != before.fullscreen) ChangeWindowMode(settings.fullscreen ? 0 : 1);
  const bool resized = settings.window_w != before.window_w || settings.window_h != before.window_h;
  if (resized && settings.window_w > 0 && settings.window_h > 0) {
    display_.window_w = settings.window_w;
    display_.window_h = settings.window_h;
    if (windowed_) {
      // A new size from the options: the window is centred on its screen again.
      const int screen = SDL_GetWindowDisplayIndex(window_);
      SDL_SetWindowSize(window_, settings.window_w, settings.window_h);
      SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(screen < 0 ? 0 : screen),
                            SDL_WINDOWPOS_CENTERED_DISPLAY(screen < 0 ? 0 : screen));
    }
  }
}

DisplaySettings SdlPlatform::GetDisplaySettings() {
  if (window_ != nullptr && windowed_) keep_window_geometry();
  display_.fullscreen = !windowed_;
  return display_;
}

int SdlPlatform::LargestWindowScale() {
  if (window_ == nullptr) return 1;
  const int screen = SDL_GetWindowDisplayIndex(window_);
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(screen < 0 ? 0 : screen, &usable) != 0) return 1;
  return largest_picture_scale(usable.w, usable.h);
}

void SdlPlatform::SetPlaying(bool playing) {
  if (playing == playing_) return;
  playing_ = playing;
  apply_pointer();
}

void SdlPlatform::apply_pointer() {
  if (window_ == nullptr) return;
  SDL_ShowCursor(playing_ || !windowed_ ? SDL_DISABLE : SDL_ENABLE);
}

void SdlPlatform::apply_sampling() {
  if (screen_ == nullptr) return;
  SDL_SetTextureScaleMode(screen_,
                          display_.sharp_pixels ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

void SdlPlatform::show_window() {
  window_shown_ = true;
  SDL_ShowWindow(window_);
  start_guard_.stop();
  catch_quit_signals();
}

void SdlPlatform::show_picture() {
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  int out_w = 0, out_h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &out_w, &out_h) == 0) {
    const PictureRect r = picture_rect(out_w, out_h, display_.sharp_pixels);
    const SDL_Rect place{r.x, r.y, r.w, r.h};
    SDL_RenderCopy(renderer_, screen_, nullptr, &place);
  }
  SDL_RenderPresent(renderer_);
}
