// Time from a key press to the screen changing, measured from outside the program as a player
// meets it: the key goes in through the X server's test extension at a random moment, and the
// screen is read from the virtual X server's framebuffer file (Xvfb -fbdir), polled until a pixel
// that stood still before the press changes. Prints one latency a line (ms); a press that changed
// nothing within a second prints "miss".
//
// Before each press the tool watches a rectangle of the window for a while and keeps only the
// pixels that stayed the same (a scrolling background moves, the ship or a menu cursor holding
// still does not), so a change of those pixels is the press's doing.
// Usage: zentarok_key_latency FRAMEBUFFER_FILE WINDOW_ID PRESSES KEY[,KEY...] X0,Y0,X1,Y1
//   the keys are X key names pressed in turn (Down,Up); the rectangle is in fractions of the
//   window (0,0,1,1 is all of it).
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/monotonic_clock.h"

namespace {

constexpr int64_t LEARN_NS = 150 * NS_PER_MS;   // how long the still pixels are looked for
constexpr int64_t SETTLE_NS = 250 * NS_PER_MS;  // after a release, before the next press
constexpr int64_t GIVE_UP_NS = 1000 * NS_PER_MS;
constexpr int64_t FRAME_NS = 16667 * 1000;
constexpr int MIN_STILL_PIXELS = 16;
constexpr int MAX_RETRIES = 100;
// Every third pixel each way: a cursor or a ship covers many, and a poll stays short.
constexpr int STRIDE = 3;

uint32_t big_endian(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// The screen as the XWD file Xvfb keeps it in: a header, a colour table, then the pixels.
struct Framebuffer {
  const unsigned char* pixels = nullptr;
  int width = 0, height = 0, bytes_per_line = 0;
  bool open(const char* path) {
    const int fd = ::open(path, O_RDONLY);
    if (fd < 0) return false;
    struct stat st {};
    if (fstat(fd, &st) != 0 || st.st_size < 100) return false;
    void* map = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
    if (map == MAP_FAILED) return false;
    const auto* head = static_cast<const unsigned char*>(map);
    const uint32_t header_size = big_endian(head);
    const uint32_t bits_per_pixel = big_endian(head + 11 * 4);
    bytes_per_line = static_cast<int>(big_endian(head + 12 * 4));
    const uint32_t colours = big_endian(head + 19 * 4);
    width = static_cast<int>(big_endian(head + 4 * 4));
    height = static_cast<int>(big_endian(head + 5 * 4));
    const size_t offset = header_size + colours * 12u;
    if (bits_per_pixel != 32 ||
        offset + static_cast<size_t>(bytes_per_line) * height > static_cast<size_t>(st.st_size))
      return false;
    pixels = head + offset;
    return true;
  }
  uint32_t at(int x, int y) const {
    uint32_t v;
    std::memcpy(&v, pixels + static_cast<size_t>(y) * bytes_per_line + x * 4, 4);
    return v & 0xFFFFFFu;
  }
};

struct Pixel {
  int x, y;
  uint32_t value;
};

bool changed(const Framebuffer& fb, const std::vector<Pixel>& still) {
  for (const Pixel& p : still)
    if (fb.at(p.x, p.y) != p.value) return true;
  return false;
}

std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

void sleep_ns(int64_t ns) {
  sleep_until_ns(monotonic_ns() + ns);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr,
                 "usage: zentarok_key_latency FRAMEBUFFER_FILE WINDOW_ID PRESSES KEY[,KEY...] "
                 "X0,Y0,X1,Y1\n");
    return 2;
  }
  Framebuffer fb;
  if (!fb.open(argv[1])) {
    std::fprintf(stderr, "%s is not a 32-bit framebuffer file\n", argv[1]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  const Window window = std::strtoul(argv[2], nullptr, 0);
  const int presses = std::atoi(argv[3]);
  std::vector<KeyCode> keys;
  for (const std::string& name : split(argv[4])) {
    const KeySym sym = XStringToKeysym(name.c_str());
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
    if (code == 0) {
      std::fprintf(stderr, "no key %s\n", name.c_str());
      return 2;
    }
    keys.push_back(code);
  }
  const std::vector<std::string> box = split(argv[5]);
  XWindowAttributes attributes{};
  Window child = 0;
  int win_x = 0, win_y = 0;
  if (box.size() != 4 || XGetWindowAttributes(display, window, &attributes) == 0 ||
      !XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &win_x, &win_y,
                             &child)) {
    std::fprintf(stderr, "no window %s, or the rectangle is not X0,Y0,X1,Y1\n", argv[2]);
    return 2;
  }
  auto clamp = [](int v, int hi) { return v < 0 ? 0 : v > hi ? hi : v; };
  const int x0 =
      clamp(win_x + static_cast<int>(std::atof(box[0].c_str()) * attributes.width), fb.width);
  const int y0 =
      clamp(win_y + static_cast<int>(std::atof(box[1].c_str()) * attributes.height), fb.height);
  const int x1 =
      clamp(win_x + static_cast<int>(std::atof(box[2].c_str()) * attributes.width), fb.width);
  const int y1 =
      clamp(win_y + static_cast<int>(std::atof(box[3].c_str()) * attributes.height), fb.height);

  std::mt19937_64 random(std::random_device{}());
  std::uniform_int_distribution<int64_t> phase(0, FRAME_NS);
  int retries = 0;
  for (int press = 0; press < presses; ++press) {
    // The pixels that hold still.
    std::vector<Pixel> still;
    for (int y = y0; y < y1; y += STRIDE)
      for (int x = x0; x < x1; x += STRIDE) still.push_back(Pixel{x, y, fb.at(x, y)});
    const int64_t learn_end = monotonic_ns() + LEARN_NS;
    while (monotonic_ns() < learn_end) {
      sleep_ns(NS_PER_MS);
      size_t kept = 0;
      for (const Pixel& p : still)
        if (fb.at(p.x, p.y) == p.value) still[kept++] = p;
      still.resize(kept);
    }
    // Nothing still for now (a ship blinking after a hit): look again a little later.
    if (static_cast<int>(still.size()) < MIN_STILL_PIXELS) {
      if (++retries <= MAX_RETRIES) {
        press -= 1;
        continue;
      }
      std::fprintf(stderr, "nothing holds still in the rectangle\n");
      return 1;
    }
    sleep_ns(phase(random));
    // Something moved while waiting for the moment (a late frame of the last press): look again.
    if (changed(fb, still) && ++retries <= MAX_RETRIES) {
      press -= 1;
      continue;
    }
    const KeyCode key = keys[static_cast<size_t>(press) % keys.size()];
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XFlush(display);
    const int64_t pressed = monotonic_ns();
    int64_t seen = 0;
    while (seen == 0 && monotonic_ns() - pressed < GIVE_UP_NS) {
      if (changed(fb, still))
        seen = monotonic_ns();
      else
        sleep_ns(100 * 1000);
    }
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    XFlush(display);
    if (seen != 0)
      std::printf("%.2f\n", static_cast<double>(seen - pressed) / NS_PER_MS);
    else
      std::printf("miss\n");
    std::fflush(stdout);
    sleep_ns(SETTLE_NS);
  }
  XCloseDisplay(display);
  return 0;
}
