#include "platform/sdl/sdl_platform.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/sdl/sdl_backend.h"

std::unique_ptr<Platform> create_sdl_platform(SdlMode mode, const std::string& asset_prefix) {
  return std::make_unique<SdlPlatform>(mode, asset_prefix);
}

std::string SdlPlatform::asset_path(const char* name) const {
  if (asset_prefix_.empty() || name[0] == '/') return name;
  return asset_prefix_ + name;
}

namespace {

// Atlas pages: one holds every picture a start makes; glyphs have smaller pages of their own.
constexpr int IMAGE_PAGE_SIZE = 2048;
constexpr int GLYPH_PAGE_SIZE = 512;
// Quads the sprite batch has room for from the start: a dense frame's bullets.
constexpr int SPRITE_BATCH_QUADS = 4096;

SdlPlatform* as_sdl(Platform* platform) {
  return dynamic_cast<SdlPlatform*>(platform);
}

// SDL falls back to a driver without any screen when no display can be opened; the window build
// counts that as no display, unless that driver was asked for by name (as tests do).
bool real_display_driver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return false;
  const bool screenless = SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return !screenless || (asked != nullptr && SDL_strcasecmp(asked, driver) == 0);
}
// Whether the renderer SDL will pick draws through OpenGL: the first it tries on the desktops the
// game runs on, unless another is named.
bool opengl_renderer_wanted() {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return driver == nullptr || driver[0] == '\0' || SDL_strncasecmp(driver, "opengl", 6) == 0;
}

// Empty frames in a row that are not presented again (half a second at most).
constexpr int BLANK_FRAMES_SKIPPED_AT_MOST = 30;

// How long the window system may take from the start of SDL to the first frame on screen.
constexpr int WINDOW_SHOW_LIMIT_S = 8;

// Why SDL found no display to open a window on.
std::string no_display_reason() {
  const char* x11 = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  if ((x11 == nullptr || x11[0] == '\0') && (wayland == nullptr || wayland[0] == '\0'))
    return "there is no display to open its window on (neither DISPLAY nor WAYLAND_DISPLAY is "
           "set); zentarok-run without --window plays the game without one";
  std::string which = x11 != nullptr && x11[0] != '\0' ? std::string("DISPLAY=") + x11
                                                       : std::string("WAYLAND_DISPLAY=") + wayland;
  return "the display named by " + which + " could not be opened";
}
}  // namespace

std::string sdl_platform_start_error(Platform* platform) {
  SdlPlatform* sdl = as_sdl(platform);
  return sdl != nullptr ? sdl->start_error() : std::string();
}

std::string SdlPlatform::renderer_name() const {
  SDL_RendererInfo info{};
  if (renderer_ == nullptr || SDL_GetRendererInfo(renderer_, &info) != 0) return std::string();
  return info.name;
}

int SdlPlatform::start_failure(const std::string& reason) {
  start_error_ = reason;
  return -1;
}

bool sdl_platform_save_png(Platform* platform, const char* path) {
  SdlPlatform* sdl = as_sdl(platform);
  return sdl != nullptr && sdl->save_png(path);
}

bool sdl_platform_read_pixel(Platform* platform, int x, int y, uint32_t* argb) {
  SdlPlatform* sdl = as_sdl(platform);
  return sdl != nullptr && sdl->read_pixel(x, y, argb);
}

void sdl_platform_set_input(Platform* platform, const char* keys, int pad_word) {
  if (SdlPlatform* sdl = as_sdl(platform)) sdl->set_input(keys, pad_word);
}

void sdl_platform_set_pictures_shown(Platform* platform, bool shown) {
  if (SdlPlatform* sdl = as_sdl(platform)) sdl->set_pictures_shown(shown);
}

void sdl_platform_batch_sprites(Platform* platform, bool on) {
  if (SdlPlatform* sdl = as_sdl(platform)) sdl->batch_sprites(on);
}

std::string sdl_platform_renderer_name(Platform* platform) {
  SdlPlatform* sdl = as_sdl(platform);
  return sdl != nullptr ? sdl->renderer_name() : std::string();
}

int sdl_platform_play_count(Platform* platform, int sound) {
  SdlPlatform* sdl = as_sdl(platform);
  return sdl != nullptr ? sdl->play_count(sound) : 0;
}

int sdl_platform_picture_pages(Platform* platform) {
  SdlPlatform* sdl = as_sdl(platform);
  return sdl != nullptr ? sdl->picture_pages() : 0;
}

SdlPlatform::~SdlPlatform() {
  EndLibrary();
}

// ---- window set-up ----

int SdlPlatform::SetWindowIcon(int) {
  use_icon_ = true;
  if (window_ != nullptr) {
    // The generated icon when the assets have it; the one drawn in code otherwise.
    SDL_Surface* icon = IMG_Load(asset_path("img/icon.png").c_str());
    if (icon == nullptr) icon = make_window_icon();
    if (icon != nullptr) SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }
  return 0;
}

int SdlPlatform::SetLogOutput(int) {
  return 0;
}  // the platform never writes a log file

int SdlPlatform::SetWindowTitle(const char* title) {
  if (title == nullptr) return -1;
  title_ = title;
  if (window_ != nullptr) SDL_SetWindowTitle(window_, title);
  return 0;
}

int SdlPlatform::SetWindowResizable(int resizable, int) {
  // The picture is always stretched to the window; only whether the user may resize is chosen.
  resizable_ = resizable != 0;
  if (window_ != nullptr) SDL_SetWindowResizable(window_, resizable_ ? SDL_TRUE : SDL_FALSE);
  return 0;
}

// ---- start and stop ----

int SdlPlatform::InitLibrary() {
  if (ready()) return 0;
  quit_ = false;
  start_clock();
  const int result = headless() ? init_headless() : init_window();
  if (result != 0) {
    EndLibrary();
    return -1;
  }
  init_common();
  return 0;
}

int SdlPlatform::init_window() {
  silence_system_libraries();
  // Pads keep reporting while another window has the focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // SDL queues draws only when it picked the renderer itself; keep that when one is named.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // SIGTERM and SIGINT end a start stuck in the window system; the game catches them itself once
  // its window is up (start_guard.h), so SDL must not turn them into events nobody reads yet.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  window_shown_ = false;
  start_guard_.start(WINDOW_SHOW_LIMIT_S * 1000,
                     "Zentarok could not start: the window system did not show its window within " +
                         std::to_string(WINDOW_SHOW_LIMIT_S) + " seconds.");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return start_failure(no_display_reason());
  sdl_started_ = true;
  if (!real_display_driver()) return start_failure(no_display_reason());
  // The game plays on without joypads; the keyboard always works.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    fprintf(stderr, "Zentarok: joypads cannot be used (%s); the keyboard works.\n", SDL_GetError());
  // Made once, hidden until its first frame is ready, with what its renderer needs: SDL makes a
  // window again when an OpenGL renderer comes to one made without OpenGL.
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (resizable_) flags |= SDL_WINDOW_RESIZABLE;
  if (!windowed_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const SDL_Rect place = first_window_rect();
  if (opengl_renderer_wanted())
    window_ = SDL_CreateWindow(title_.c_str(), place.x, place.y, place.w, place.h,
                               flags | SDL_WINDOW_OPENGL);
  // Without OpenGL the window is an ordinary one, for SDL's software renderer.
  if (window_ == nullptr)
    window_ = SDL_CreateWindow(title_.c_str(), place.x, place.y, place.w, place.h, flags);
  if (window_ == nullptr)
    return start_failure(std::string("its window could not be made (") + SDL_GetError() + ")");
  SDL_SetWindowMinimumSize(window_, SCREEN_W / 2, SCREEN_H / 2);
  apply_pointer();
  if (use_icon_) SetWindowIcon(0);
  // No vsync: the game paces itself, and displays differ in their refresh.
  renderer_ =
      SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (renderer_ == nullptr)
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (renderer_ == nullptr)
    return start_failure(std::string("nothing could draw into its window (") + SDL_GetError() +
                         ")");
  if (!open_audio())
    fprintf(stderr, "Zentarok: no sound device could be opened (%s); playing without sound.\n",
            SDL_GetError());
  return 0;
}

int SdlPlatform::init_headless() {
  // No video or audio device: the software renderer draws into a plain surface.
  headless_surface_ =
      SDL_CreateRGBSurfaceWithFormat(0, SCREEN_W, SCREEN_H, 32, SDL_PIXELFORMAT_ARGB8888);
  if (headless_surface_ == nullptr)
    return start_failure(std::string("no picture could be made (") + SDL_GetError() + ")");
  renderer_ = SDL_CreateSoftwareRenderer(headless_surface_);
  if (renderer_ == nullptr)
    return start_failure(std::string("no renderer could be made (") + SDL_GetError() + ")");
  // Made at the first present: a run that shows no pictures never needs it.
  presented_.clear();
  presented_valid_ = false;
  return 0;
}

void SdlPlatform::finish_drawing() {
  if (!ready()) return;
  flush_sprites();
  SDL_RenderFlush(renderer_);
  // Both SDL and OpenGL only queue work until they must; OpenGL's own finish makes it run now.
  if (gl_finish_ != nullptr) gl_finish_();
}

void SdlPlatform::init_common() {
  // Sprites gather into vertex arrays wherever the renderer draws triangles itself; the software
  // renderer blits each sprite, and rasterises triangles more slowly than it blits.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  batching_ = (info.flags & SDL_RENDERER_SOFTWARE) == 0;
  gl_finish_ = nullptr;
  if (std::strncmp(info.name, "opengl", 6) == 0)  // "opengl" and "opengles2"
    gl_finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  batch_.start(renderer_, SPRITE_BATCH_QUADS);
  images_.atlas.page_size = IMAGE_PAGE_SIZE;
  if (info.max_texture_width > 0)
    images_.atlas.page_size =
        std::min({IMAGE_PAGE_SIZE, info.max_texture_width, info.max_texture_height});
  text_.atlas.page_size = std::min(GLYPH_PAGE_SIZE, images_.atlas.page_size);
  screen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              SCREEN_W, SCREEN_H);
  if (screen_ != nullptr) {
    SDL_SetTextureBlendMode(screen_, SDL_BLENDMODE_NONE);
    apply_sampling();
  }
  draw_ = DrawState{};
  restore_target();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (TTF_Init() == 0) ttf_started_ = true;
  if (!headless()) start_loader();
}

int SdlPlatform::EndLibrary() {
  start_guard_.stop();
  release_quit_signals();
  stop_loader();
  stop_screenshots();
  close_fonts();
  DeleteAllSounds();
  close_audio();
  DeleteAllImages();
  batch_.stop();
  close_pads();
  if (screen_ != nullptr) SDL_DestroyTexture(screen_);
  screen_ = nullptr;
  if (window_ != nullptr && windowed_) keep_window_geometry();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (headless_surface_ != nullptr) SDL_FreeSurface(headless_surface_);
  headless_surface_ = nullptr;
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (ttf_started_) TTF_Quit();
  ttf_started_ = false;
  if (sdl_started_) SDL_Quit();
  sdl_started_ = false;
  return 0;
}

// ---- the frame ----

int SdlPlatform::SetDrawTarget(int target) {
  if (target != SCREEN_BACK || !ready()) return -1;
  restore_target();
  return 0;
}

void SdlPlatform::restore_target() {
  if (!ready()) return;
  flush_sprites();
  SDL_SetRenderTarget(renderer_, screen_);
  apply_clip();
}

int SdlPlatform::ClearScreen() {
  if (!ready()) return -1;
  flush_sprites();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  screen_blank_ = true;
  return SDL_RenderClear(renderer_) == 0 ? 0 : -1;
}

int SdlPlatform::PresentFrame() {
  if (!ready() || screen_ == nullptr) return -1;
  if (quit_) return -1;
  poll_loads();
  draw_debug_lines();
  flush_sprites();
  take_requested_screenshot();
  if (headless()) {
    copy_presented_frame();
    return 0;
  }
  if (!window_shown_) show_window();
  // An empty frame after an empty one of the same size is on screen already (the start's frames
  // before the loading screen): no present, which costs as much as a full picture's. Now and then
  // it is shown again all the same, so a window uncovered meanwhile is black again soon.
  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  if (screen_blank_ && out_w == blank_shown_w_ && out_h == blank_shown_h_ &&
      blank_frames_skipped_ < BLANK_FRAMES_SKIPPED_AT_MOST) {
    blank_frames_skipped_ += 1;
    return 0;
  }
  show_picture();
  blank_shown_w_ = screen_blank_ ? out_w : 0;
  blank_shown_h_ = screen_blank_ ? out_h : 0;
  blank_frames_skipped_ = 0;
  restore_target();
  return 0;
}

void SdlPlatform::copy_presented_frame() {
  presented_.resize(static_cast<size_t>(SCREEN_W) * SCREEN_H);
  const int read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                        presented_.data(), SCREEN_W * 4);
  presented_valid_ = read == 0;
  // The screen is opaque; a draw without blending may have copied an image's alpha into it.
  for (uint32_t& pixel : presented_) pixel |= 0xFF000000u;
}

int SdlPlatform::PumpMessages() {
  if (!ready()) return -1;
  poll_loads();
  if (headless()) return 0;
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle_event(event);
  if (quit_signal_received()) quit_ = true;
  // A resize while the back buffer is bound drops its clip rectangle: set it again.
  apply_clip();
  return quit_ ? -1 : 0;
}

// ---- tool access ----

bool SdlPlatform::read_pixel(int x, int y, uint32_t* argb) {
  if (argb == nullptr || x < 0 || y < 0 || x >= SCREEN_W || y >= SCREEN_H) return false;
  if (headless()) {
    if (!presented_valid_) return false;
    *argb = presented_[static_cast<size_t>(y) * SCREEN_W + x];
    return true;
  }
  if (!ready()) return false;
  flush_sprites();
  SDL_Rect one{x, y, 1, 1};
  if (SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, argb, 4) != 0) return false;
  *argb |= 0xFF000000u;
  return true;
}

bool SdlPlatform::save_png(const char* path) {
  if (path == nullptr || !ready()) return false;
  SDL_Surface* frame =
      SDL_CreateRGBSurfaceWithFormat(0, SCREEN_W, SCREEN_H, 32, SDL_PIXELFORMAT_ARGB8888);
  if (frame == nullptr) return false;
  bool ok = false;
  if (headless()) {
    if (presented_valid_) {
      for (int y = 0; y < SCREEN_H; ++y)
        std::memcpy(static_cast<Uint8*>(frame->pixels) + y * frame->pitch,
                    presented_.data() + static_cast<size_t>(y) * SCREEN_W, SCREEN_W * 4);
      ok = true;
    }
  } else {
    flush_sprites();
    ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels,
                              frame->pitch) == 0;
  }
  ok = ok && IMG_SavePNG(frame, path) == 0;
  SDL_FreeSurface(frame);
  return ok;
}

void SdlPlatform::batch_sprites(bool on) {
  flush_sprites();
  batching_ = on;
}

void SdlPlatform::set_input(const char* keys, int pad_word) {
  if (keys != nullptr)
    std::memcpy(input_.injected_keys, keys, sizeof input_.injected_keys);
  else
    std::memset(input_.injected_keys, 0, sizeof input_.injected_keys);
  input_.injected_pad = pad_word;
}
