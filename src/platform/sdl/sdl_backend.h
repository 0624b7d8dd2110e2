// The SDL platform's one class and its state, grouped by concern. Each concern's operations live
// in a file of their own (sdl_render.cpp, sdl_images.cpp, sdl_text.cpp, sdl_sound.cpp,
// sdl_input.cpp, sdl_time.cpp); sdl_platform.cpp starts and stops the library.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/atlas_packer.h"
#include "platform/sdl/music_stream.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sprite_batch.h"
#include "platform/sdl/start_guard.h"

// Handles of each kind start at their own base, so a sound handle passed where an image is
// expected (or a zeroed field) is never mistaken for a live one.
constexpr int IMAGE_HANDLE_BASE = 0x100000;
constexpr int SOUND_HANDLE_BASE = 0x200000;

// ---- atlas ----

// Loaded pictures are packed into a few large pages, so that consecutive sprites share a
// texture and draw together. A page is one texture whose sampling follows the draws (nearest or
// bilinear; the bullets are the only smooth draws of a frame), so a change of sampling sends the
// sprites queued before it (SdlPlatform::sampled).
struct AtlasPage {
  SDL_Texture* texture = nullptr;
  SDL_ScaleMode scale = SDL_ScaleModeNearest;  // how the sprites queued from it sample
  AtlasPacker packer;
  explicit AtlasPage(int size) : packer(size, size) {}
};

struct Atlas {
  int page_size = 0;
  std::vector<AtlasPage> pages;
};

// Where a picture sits: on a page, at (x, y).
struct AtlasPlace {
  int page = -1;
  int x = 0, y = 0;
};

// ---- images ----

// Pending: being decoded on a loader thread; OnFirstDraw: checked, decoded when first drawn.
enum class TextureState { Pending, OnFirstDraw, Ready, Failed };

// One place per loaded file: on an atlas page, or a texture of its own (screen images, and a
// picture too large for a page). The cells cut from it differ by source rectangle only.
struct TextureSlot {
  SDL_Texture* texture = nullptr;  // its own texture, or nullptr when it sits in the atlas
  AtlasPlace place;
  int w = 0, h = 0;  // the picture's size
  TextureState state = TextureState::Failed;
  bool has_alpha = true;
  SDL_ScaleMode scale = SDL_ScaleModeNearest;  // of its own texture
  std::string path;                            // the file of a picture decoded when first drawn
};

struct ImageRecord {
  int slot = 0;
  SDL_Rect src{};
};

struct LoadJob {
  int slot;
  std::string path;
};

struct LoadResult {
  int slot;
  SDL_Surface* surface;  // nullptr when decoding failed
};

// PNG decoding on background threads (one per core, a few at most); textures are made on the
// main thread when polled, in the order the files were queued, so the atlas is packed the same
// whichever thread finishes first.
struct AsyncLoader {
  std::vector<std::thread> workers;
  std::mutex lock;
  std::condition_variable wake;
  std::deque<LoadJob> jobs;
  std::vector<LoadResult> done;
  bool quit = false;
  // Main thread only: slots queued and not yet made, and decoded ones waiting for an earlier one.
  std::set<int> outstanding;
  std::map<int, SDL_Surface*> arrived;
};

struct ImageState {
  std::vector<TextureSlot> slots;
  std::vector<ImageRecord> images;
  // DeleteAllImages retires every handle below these marks; handles are never reused.
  size_t first_live_slot = 0;
  size_t first_live_image = 0;
  bool async = false;
  bool on_first_draw = false;
  AsyncLoader loader;
  Atlas atlas;
};

// ---- drawing ----

struct DrawState {
  int blend_mode = BLEND_NONE;
  int blend_level = 255;
  Uint8 bright_r = 255, bright_g = 255, bright_b = 255;
  int filter = FILTER_NEAREST;
  SDL_Rect clip{0, 0, SCREEN_W, SCREEN_H};
};

// ---- text ----

struct Glyph {
  AtlasPlace place;  // white, tinted per draw; page -1 for blank glyphs
  int w = 0, h = 0;
  int advance = 0;
};

constexpr int DEBUG_LINES = 32;
constexpr int DEBUG_LINE_BYTES = 256;

struct TextState {
  TTF_Font* plain = nullptr;
  TTF_Font* edged = nullptr;  // the same face opened again with an outline
  int line_skip = 16;
  bool fonts_tried = false;  // the fonts are looked for once, at the first text
  std::unordered_map<uint32_t, Glyph> plain_glyphs;
  std::unordered_map<uint32_t, Glyph> edge_glyphs;
  Atlas atlas;  // the glyphs' own pages, kept when the images are deleted
  char debug[DEBUG_LINES][DEBUG_LINE_BYTES] = {};
  int debug_count = 0;
};

// ---- sound ----

enum class SoundKind { Chunk, Stream, Recorded };

struct SoundRecord {
  SoundKind kind = SoundKind::Recorded;
  bool music = false;  // loaded in stream mode: one music track plays at a time
  Mix_Chunk* chunk = nullptr;
  std::unique_ptr<MusicStream> stream;
  int channel = -1;
  int volume = 255;
  int loop_ms = 0;
  int length_ms = 0;
  // What a recorded sound (no audio device) is doing, on the platform's clock.
  bool playing = false;
  bool looping = false;
  int started_ms = 0;
  int play_count = 0;
};

// The music that Mix_HookMusic pulls from the mixer thread.
struct MusicPlayer {
  std::mutex lock;
  MusicStream* current = nullptr;
  bool looping = false;
  bool draining = false;  // the track ended; what is left in `convert` still plays
  int volume = SDL_MIX_MAXVOLUME;
  SDL_AudioStream* convert = nullptr;
  int convert_rate = 0, convert_channels = 0;
  int device_rate = 0, device_channels = 0;
  SDL_AudioFormat device_format = AUDIO_S16SYS;
  std::vector<int16_t> decoded;
  std::vector<Uint8> mixed;
};

struct SoundState {
  std::vector<SoundRecord> sounds;
  size_t first_live = 0;
  int load_mode = 0;
  bool device_open = false;
  MusicPlayer music;
};

// ---- input ----

constexpr int MAX_PADS = 4;

struct InputState {
  SDL_GameController* pads[MAX_PADS] = {};
  char injected_keys[KEY_COUNT] = {};
  int injected_pad = 0;
  // Enter went down with Alt (the fullscreen chord): it stays out of the key table until released.
  bool enter_kept = false;
  // The window lost the focus: Escape reads as pressed for one sample (sdl_input.cpp).
  bool focus_pause = false;
  // The player's keys, laid onto the game's in read_keys; the stick's lean that counts.
  KeyLayout layout = default_key_layout();
  int stick_threshold = 8192;
  bool escape_was_down = false;
};

// ---- screenshots ----

struct ScreenshotJob {
  std::vector<uint32_t> pixels;  // 640 x 480, ARGB
  std::string stamp;             // local time of the press, YYYYMMDD-HHMMSS
};

// PNG encoding and writing on a thread of their own, so a screenshot never holds up a frame.
struct ScreenshotWriter {
  std::thread worker;
  std::mutex lock;
  std::condition_variable wake;
  std::deque<ScreenshotJob> jobs;
  bool quit = false;
};

// ---- the platform ----

class SdlPlatform final : public Platform {
 public:
  SdlPlatform(SdlMode mode, const std::string& asset_prefix)
      : mode_(mode), asset_prefix_(asset_prefix) {}
  ~SdlPlatform() override;

  int SetWindowIcon(int resource_id) override;
  int SetLogOutput(int enabled) override;
  int SetWindowTitle(const char* title) override;
  int SetWindowResizable(int resizable, int stretch) override;
  int ChangeWindowMode(int windowed) override;
  void SetDisplaySettings(const DisplaySettings& settings) override;
  DisplaySettings GetDisplaySettings() override;
  int LargestWindowScale() override;
  void SetPlaying(bool playing) override;
  void SetKeyLayout(const KeyLayout& layout) override;
  void SetStickDeadZone(int percent) override;
  const char* PadButtonName(int bit) override;
  int InitLibrary() override;
  int EndLibrary() override;

  int SetDrawTarget(int target) override;
  int ClearScreen() override;
  int PresentFrame() override;
  int PumpMessages() override;

  int GetAllKeyStates(char* keys) override;
  int GetPadState(int selector) override;
  int StartPadVibration(int pad, int power, int ms) override;

  int LoadImage(const char* path) override;
  int LoadImageCells(const char* path, int total, int across, int down, int cell_w, int cell_h,
                     int* out) override;
  int MakeScreenImage(int w, int h, int with_alpha) override;
  int CaptureScreen(int x1, int y1, int x2, int y2, int image) override;
  int DeleteAllImages() override;
  int SetAsyncLoading(int enabled) override;
  int PendingLoadCount() override;
  int SetLoadOnFirstDraw(int enabled) override;

  int DrawImage(int x, int y, int image, int transparent) override;
  int DrawImageF(float x, float y, int image, int transparent) override;
  int DrawImageRotated(int x, int y, double scale, double angle, int image, int transparent,
                       int mirror) override;
  int DrawImageRotatedF(float x, float y, double scale, double angle, int image, int transparent,
                        int mirror) override;
  int DrawRect(int x1, int y1, int x2, int y2, unsigned color, int fill) override;

  int SetBlendMode(int mode, int level) override;
  int SetDrawBrightness(int r, int g, int b) override;
  int SetFilterMode(int mode) override;
  int SetDrawArea(int x1, int y1, int x2, int y2) override;
  unsigned GetColorValue(int r, int g, int b) override;

  int DrawText(int x, int y, const char* text, unsigned color, unsigned edge_color = 0) override;
  int TextWidth(const char* text) override;

  int LoadSound(const char* path, int buffer_count) override;
  int SetSoundLoadMode(int mode) override;
  int PlaySound(int sound, int play_type, int from_start = 1) override;
  int StopSound(int sound) override;
  int IsSoundPlaying(int sound) override;
  int SetSoundVolume(int volume, int sound) override;
  int SetSoundLoopPoint(int ms, int sound) override;
  int DeleteAllSounds() override;

  int GetTimeMs() override;
  int WaitMs(int ms) override;
  void SleepMs(int ms) override;

  int DebugText(const char* text) override;

  // Tool access (sdl_platform.h).
  bool save_png(const char* path);
  bool read_pixel(int x, int y, uint32_t* argb);
  void set_input(const char* keys, int pad_word);
  void batch_sprites(bool on);
  int play_count(int sound);
  int picture_pages() const { return static_cast<int>(images_.atlas.pages.size()); }
  const std::string& start_error() const { return start_error_; }
  std::string renderer_name() const;
  void set_pictures_shown(bool shown) { pictures_shown_ = shown; }

 private:
  bool headless() const { return mode_ == SdlMode::Headless; }
  bool ready() const { return renderer_ != nullptr; }
  // The file of an asset name (sdl_platform.cpp).
  std::string asset_path(const char* name) const;

  // sdl_platform.cpp
  int start_failure(const std::string& reason);
  int init_window();
  int init_headless();
  void init_common();
  void restore_target();
  void copy_presented_frame();
  // Carries out every drawing call made so far (the window's pacing wait does this).
  void finish_drawing();

  // sdl_render.cpp
  int draw_image(const SDL_FRect& dst, double radians, bool mirror, int image, int transparent);
  void draw_quad(SDL_Texture* texture, int tex_w, int tex_h, SDL_BlendMode blend, SDL_Color color,
                 const SDL_Rect& src, const SDL_FRect& dst, double radians, bool mirror);
  void flush_sprites();
  // The texture set to sample by the filter: a change waits for the sprites queued with the old.
  SDL_Texture* sampled(SDL_Texture* texture, SDL_ScaleMode& scale, int filter);
  void apply_clip();

  // sdl_atlas.cpp
  bool atlas_add(Atlas& atlas, SDL_Surface* surface, AtlasPlace& place);
  void atlas_clear(Atlas& atlas);

  // sdl_images.cpp
  const ImageRecord* find_image(int handle) const;
  TextureSlot* slot_of(const ImageRecord& image);
  int new_slot();
  int new_image(int slot, const SDL_Rect& src);
  bool make_texture(TextureSlot& slot, SDL_Surface* surface);
  void start_loader();
  void stop_loader();
  void poll_loads();

  // sdl_text.cpp
  bool fonts_ready();
  int advance(uint32_t code);
  bool open_fonts();
  void close_fonts();
  const Glyph* glyph(uint32_t code, bool edge);
  void draw_glyphs(int x, int y, const char* text, unsigned color, bool edge);
  void draw_debug_lines();

  // sdl_sound.cpp
  SoundRecord* find_sound(int handle);
  bool open_audio();
  void close_audio();
  void release_sound(SoundRecord& sound);
  static void mix_music(void* self, Uint8* stream, int len);
  void fill_music(Uint8* stream, int len);

  // sdl_window.cpp
  SDL_Rect first_window_rect() const;
  // Maps the window made hidden at start, once its first frame is ready to be presented.
  void show_window();
  void keep_window_geometry();
  void show_picture();
  void apply_pointer();
  void apply_sampling();

  // sdl_events.cpp
  void handle_event(const SDL_Event& event);
  void platform_key(const SDL_KeyboardEvent& key);

  // sdl_screenshot.cpp
  void take_requested_screenshot();
  void stop_screenshots();

  // sdl_input.cpp
  void read_keys(char* keys) const;
  void pad_added(int device_index);
  void pad_removed(SDL_JoystickID id);
  void close_pads();
  int pad_word() const;

  // sdl_time.cpp
  void start_clock();

  SdlMode mode_;
  std::string asset_prefix_;
  bool sdl_started_ = false;
  bool ttf_started_ = false;
  bool quit_ = false;
  std::string start_error_;  // why InitLibrary failed, for the player

  std::string title_ = "Zentarok";
  bool resizable_ = true;
  bool windowed_ = true;
  // The display preferences; the window's size and place are those it had when last windowed.
  DisplaySettings display_;
  bool playing_ = false;
  bool use_icon_ = false;

  SDL_Window* window_ = nullptr;
  bool window_shown_ = false;
  StartGuard start_guard_;  // from SDL's start to the first frame on screen
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* headless_surface_ = nullptr;
  SDL_Texture* screen_ = nullptr;  // the 640 x 480 back buffer everything is drawn into
  // Nothing drawn since the back buffer was cleared; and how many such frames the window has been
  // left showing an empty picture of that size without a present.
  bool screen_blank_ = true;
  int blank_shown_w_ = 0, blank_shown_h_ = 0;
  int blank_frames_skipped_ = 0;
  std::vector<uint32_t> presented_;  // headless: the last presented frame, ARGB
  bool presented_valid_ = false;

  // Headless: false when no picture will ever be shown, so loading checks files without decoding.
  bool pictures_shown_ = true;
  DrawState draw_;
  SpriteBatch batch_;
  bool batching_ = false;  // quads go through batch_; the software renderer draws each at once
  void (*gl_finish_)() = nullptr;  // OpenGL's glFinish when the renderer draws through OpenGL
  ImageState images_;
  TextState text_;
  SoundState sound_;
  InputState input_;
  bool screenshot_requested_ = false;
  ScreenshotWriter screenshots_;

  // Time: a monotonic origin for the window build, a virtual clock for headless runs.
  int64_t clock_origin_ns_ = 0;
  int virtual_ms_ = 0;
};

// Keeps ALSA and libwayland from writing to the terminal (sdl_quiet.cpp).
void silence_system_libraries();

// The icon of the window, drawn in code so it exists before any asset is loaded.
SDL_Surface* make_window_icon();

// Finds the file of a font with Japanese glyphs through fontconfig; empty when none.
std::string find_default_font();

// The first free screenshot file in `dir` for a press at `stamp` (YYYYMMDD-HHMMSS):
// zentarok-STAMP.png, then zentarok-STAMP-2.png, -3 ... when shots fall in one second; "" when
// SHOTS_PER_SECOND_MAX are taken.
constexpr int SHOTS_PER_SECOND_MAX = 999;
std::string free_screenshot_path(const std::string& dir, const std::string& stamp);

// The table of the key state: the code of an SDL scancode, or 0 when it has none.
int key_code_of(SDL_Scancode scancode);
