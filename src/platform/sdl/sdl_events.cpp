// Window events: closing, joypads coming and going, the keys the platform keeps for itself (F11
// and Alt+Enter switch fullscreen, F12 takes a screenshot) and the focus leaving the window.
#include "platform/sdl/sdl_backend.h"

namespace {

bool is_enter(SDL_Scancode scancode) {
  return scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
}

}  // namespace

void SdlPlatform::handle_event(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_CONTROLLERDEVICEADDED:
      pad_added(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      pad_removed(event.cdevice.which);
      break;
    case SDL_KEYDOWN:
      platform_key(event.key);
      break;
    case SDL_KEYUP:
      if (is_enter(event.key.keysym.scancode)) input_.enter_kept = false;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.focus_pause = true;
      break;
    default:
      break;
  }
}

void SdlPlatform::platform_key(const SDL_KeyboardEvent& key) {
  const SDL_Scancode scancode = key.keysym.scancode;
  const bool alt_enter = is_enter(scancode) && (key.keysym.mod & KMOD_ALT) != 0;
  if (alt_enter) input_.enter_kept = true;
  if (key.repeat != 0) return;
  if (scancode == SDL_SCANCODE_F11 || alt_enter) ChangeWindowMode(windowed_ ? 0 : 1);
  if (scancode == SDL_SCANCODE_F12) screenshot_requested_ = true;
}
