// The SDL2 implementation of the platform: a real window, or an off-screen software surface with
// no video or audio device for headless runs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/platform.h"

enum class SdlMode { Window, Headless };

// Asset names (img/..., sound/...) are read from `asset_prefix` + name: an empty prefix reads
// them from the working folder (find_asset_root in platform/asset_root.h finds the prefix).
std::unique_ptr<Platform> create_sdl_platform(SdlMode mode, const std::string& asset_prefix = {});

// Tool access. Each returns false (or 0) when `platform` is not an SDL platform.

// Why InitLibrary failed, as a clause for "Zentarok could not start: ..."; empty when it did not.
std::string sdl_platform_start_error(Platform* platform);

// Writes the last presented 640 x 480 frame as a PNG file.
bool sdl_platform_save_png(Platform* platform, const char* path);

// The colour of one pixel of the last presented frame, as 0xAARRGGBB (alpha always 0xFF).
bool sdl_platform_read_pixel(Platform* platform, int x, int y, uint32_t* argb);

// Headless: the key state (KEY_COUNT bytes, or nullptr for none) and joypad word that the input
// operations report from now on, in place of real devices.
void sdl_platform_set_input(Platform* platform, const char* keys, int pad_word);

// Headless: whether pictures will ever be shown (the runner without rendering says no). With
// false, loading a picture checks the whole file and reads its size but decodes no pixels: the
// handles, the cells and which files fail are the same, and drawing such a picture does nothing.
void sdl_platform_set_pictures_shown(Platform* platform, bool shown);

// Whether sprites are gathered into vertex arrays (the default wherever the renderer is not
// SDL's software one); tests switch it on for the headless platform to check the batch's order.
void sdl_platform_batch_sprites(Platform* platform, bool on);

// The name of the SDL renderer drawing the frames ("opengl", "software", ...); empty before start.
std::string sdl_platform_renderer_name(Platform* platform);

// How many times PlaySound has started `sound` since it was loaded.
int sdl_platform_play_count(Platform* platform, int sound);

// How many atlas pages (textures of the atlas's page size) the decoded pictures fill.
int sdl_platform_picture_pages(Platform* platform);
