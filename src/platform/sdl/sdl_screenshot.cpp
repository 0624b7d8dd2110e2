// F12: the picture being presented is read back at once; the PNG is encoded and written to the
// player's screenshots folder on a thread of its own, so a screenshot never holds up play.
#include <SDL_image.h>

#include <cstdio>
#include <ctime>

#include "platform/sdl/sdl_backend.h"
#include "platform/stamped_names.h"
#include "platform/user_files.h"

namespace {

// An SDL stream that appends to a byte vector, so the finished PNG is written in one piece.
std::vector<unsigned char>& bytes_of(SDL_RWops* rw) {
  return *static_cast<std::vector<unsigned char>*>(rw->hidden.unknown.data1);
}
Sint64 SDLCALL bytes_size(SDL_RWops* rw) {
  return static_cast<Sint64>(bytes_of(rw).size());
}
Sint64 SDLCALL bytes_seek(SDL_RWops* rw, Sint64 offset, int whence) {
  // Only telling the end is possible: the stream is written front to back.
  return offset == 0 && whence != RW_SEEK_SET ? bytes_size(rw) : -1;
}
size_t SDLCALL bytes_read(SDL_RWops*, void*, size_t, size_t) {
  return 0;
}
size_t SDLCALL bytes_write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  const unsigned char* from = static_cast<const unsigned char*>(data);
  bytes_of(rw).insert(bytes_of(rw).end(), from, from + size * count);
  return count;
}
int SDLCALL bytes_close(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

bool encode_png(const std::vector<uint32_t>& pixels, std::vector<unsigned char>& png) {
  SDL_Surface* frame =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), SCREEN_W, SCREEN_H,
                                         32, SCREEN_W * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_RWops* out = SDL_AllocRW();
  if (frame == nullptr || out == nullptr) {
    SDL_FreeSurface(frame);
    if (out != nullptr) SDL_FreeRW(out);
    return false;
  }
  out->size = bytes_size;
  out->seek = bytes_seek;
  out->read = bytes_read;
  out->write = bytes_write;
  out->close = bytes_close;
  out->hidden.unknown.data1 = &png;
  const bool ok = IMG_SavePNG_RW(frame, out, 1) == 0;
  SDL_FreeSurface(frame);
  return ok;
}

void write_screenshot(const ScreenshotJob& job) {
  const std::string data = user_data_dir();
  const std::string dir = data + "/screenshots";
  std::vector<unsigned char> png;
  std::string path;
  std::string why;
  bool ok = !data.empty() && make_directories(dir, &why);
  if (ok) {
    path = free_screenshot_path(dir, job.stamp);
    if (path.empty()) {
      ok = false;
      why = "every name for its second is taken";
    } else if (!encode_png(job.pixels, png)) {
      ok = false;
      why = "the picture could not be encoded";
    } else {
      ok = write_player_file(path, png.data(), png.size(), &why);
    }
  }
  if (!ok)
    fprintf(stderr, "Zentarok: the screenshot could not be saved in %s (%s).\n",
            data.empty() ? "the data folder" : dir.c_str(),
            data.empty() ? "HOME is not set" : why.c_str());
}

}  // namespace

std::string free_screenshot_path(const std::string& dir, const std::string& stamp) {
  return free_stamped_path(dir, "zentarok-", stamp, ".png", SHOTS_PER_SECOND_MAX);
}

void SdlPlatform::take_requested_screenshot() {
  if (!screenshot_requested_) return;
  screenshot_requested_ = false;
  if (player_files_kept_unchanged()) return;  // watching a replay writes nothing of the player's
  ScreenshotJob job;
  job.pixels.resize(static_cast<size_t>(SCREEN_W) * SCREEN_H);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, job.pixels.data(),
                           SCREEN_W * 4) != 0)
    return;
  for (uint32_t& pixel : job.pixels) pixel |= 0xFF000000u;  // the screen is opaque
  job.stamp = local_time_stamp(time(nullptr));

  ScreenshotWriter& writer = screenshots_;
  {
    std::lock_guard<std::mutex> guard(writer.lock);
    writer.jobs.push_back(std::move(job));
  }
  if (!writer.worker.joinable()) {
    writer.quit = false;
    writer.worker = std::thread([&writer] {
      std::unique_lock<std::mutex> guard(writer.lock);
      for (;;) {
        writer.wake.wait(guard, [&writer] { return writer.quit || !writer.jobs.empty(); });
        if (writer.jobs.empty()) return;  // asked to stop, and every shot is written
        ScreenshotJob next = std::move(writer.jobs.front());
        writer.jobs.pop_front();
        guard.unlock();
        write_screenshot(next);
        guard.lock();
      }
    });
  }
  writer.wake.notify_one();
}

// Shots still queued are written before the game ends.
void SdlPlatform::stop_screenshots() {
  ScreenshotWriter& writer = screenshots_;
  if (!writer.worker.joinable()) return;
  {
    std::lock_guard<std::mutex> guard(writer.lock);
    writer.quit = true;
  }
  writer.wake.notify_one();
  writer.worker.join();
}
