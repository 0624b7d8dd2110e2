#include "platform/sdl/png_check.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/platform.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/test_files.h"

namespace {

std::vector<unsigned char> read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Where the first chunk of `type` starts (its length field), or 0.
size_t chunk_at(const std::vector<unsigned char>& png, const char* type) {
  for (size_t at = 8; at + 8 <= png.size();) {
    if (std::memcmp(&png[at + 4], type, 4) == 0) return at;
    const size_t length =
        static_cast<size_t>(png[at]) << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
    at += 12 + length;
  }
  return 0;
}

}  // namespace

// Each damaged copy of a good picture is judged as the decoder judges it.
TEST(PngCheckTest, WholeFilesPassAndDamagedOnesFailAsTheDecoderWould) {
  TempDir dir;
  const std::string good = dir.file("good.png");
  ASSERT_TRUE(write_png(good, 37, 21, [](int x, int y) { return 0xFF000000u | (x * 7 + y * 11); }));
  const std::vector<unsigned char> png = read_bytes(good);
  const size_t idat = chunk_at(png, "IDAT"), iend = chunk_at(png, "IEND");
  ASSERT_GT(idat, 0u);
  ASSERT_GT(iend, idat);

  // An ancillary chunk with a wrong CRC, placed before IDAT: the decoder skips it.
  std::vector<unsigned char> ancillary(png.begin(), png.begin() + static_cast<long>(idat));
  const unsigned char text[] = {0, 0, 0, 1, 't', 'E', 'X', 't', 'k', 1, 2, 3, 4};
  ancillary.insert(ancillary.end(), std::begin(text), std::end(text));
  ancillary.insert(ancillary.end(), png.begin() + static_cast<long>(idat), png.end());

  std::vector<unsigned char> pixel_crc = png;
  pixel_crc[idat + 8] ^= 0x40;  // first byte of the pixel data, so the CRC no longer matches
  std::vector<unsigned char> bad_depth = png;
  bad_depth[8 + 8 + 8] = 3;  // IHDR bit depth 3 does not exist
  std::vector<unsigned char> no_end(png.begin(), png.begin() + static_cast<long>(iend));
  std::vector<unsigned char> stray_tail = no_end;  // fewer than a chunk's 12 bytes after it
  stray_tail.insert(stray_tail.end(), {0, 0, 0, 0, 'I', 'E', 'N'});
  std::vector<unsigned char> cut(png.begin(), png.begin() + static_cast<long>(iend) - 5);
  std::vector<unsigned char> no_pixels(png.begin(), png.begin() + static_cast<long>(idat));
  no_pixels.insert(no_pixels.end(), png.begin() + static_cast<long>(iend), png.end());
  const std::vector<unsigned char> garbage(777, 0x5A);

  const struct {
    const char* name;
    const std::vector<unsigned char>& bytes;
    bool whole;
  } cases[] = {
      {"untouched", png, true},
      {"bad ancillary chunk", ancillary, true},
      {"bad pixel CRC", pixel_crc, false},
      {"bad bit depth", bad_depth, false},
      {"no IEND", no_end, true},
      {"no IEND, a few stray bytes", stray_tail, true},
      {"cut inside IDAT", cut, false},
      {"no IDAT", no_pixels, false},
      {"garbage", garbage, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.file("case.png");
    write_bytes(path, c.bytes);
    int w = 0, h = 0;
    EXPECT_EQ(check_png_file(path.c_str(), &w, &h), c.whole);
    if (c.whole) {
      EXPECT_EQ(w, 37);
      EXPECT_EQ(h, 21);
    }
    // The decoding platform agrees on which files load.
    std::unique_ptr<Platform> decoding = create_sdl_platform(SdlMode::Headless);
    ASSERT_EQ(decoding->InitLibrary(), 0);
    EXPECT_EQ(decoding->LoadImage(path.c_str()) != INVALID_HANDLE, c.whole);
  }
  int w = 0, h = 0;
  EXPECT_FALSE(check_png_file(dir.file("missing.png").c_str(), &w, &h));
}

// Without pictures the platform hands out the same handles and cuts the same cells.
TEST(PngCheckTest, PicturesNeverShownGiveTheSameHandlesAndCells) {
  TempDir dir;
  ASSERT_TRUE(write_solid_png(dir.file("sheet.png"), 64, 40, 0xFF336699u));
  std::vector<int> cells[2];
  for (int shown = 0; shown < 2; ++shown) {
    std::unique_ptr<Platform> p = create_sdl_platform(SdlMode::Headless);
    sdl_platform_set_pictures_shown(p.get(), shown == 1);
    ASSERT_EQ(p->InitLibrary(), 0);
    cells[shown].push_back(p->LoadImage(dir.file("missing.png").c_str()));
    cells[shown].push_back(p->LoadImage(dir.file("sheet.png").c_str()));
    int out[8];
    // A 3 x 3 grid of 20 x 20 cells: the bottom row lies outside the 40-px-high picture.
    EXPECT_EQ(p->LoadImageCells(dir.file("sheet.png").c_str(), 8, 3, 3, 20, 20, out), 0);
    cells[shown].insert(cells[shown].end(), out, out + 8);
  }
  EXPECT_EQ(cells[0], cells[1]);
  EXPECT_EQ(cells[0][0], INVALID_HANDLE);
  EXPECT_NE(cells[0][1], INVALID_HANDLE);
  EXPECT_NE(cells[0][7], INVALID_HANDLE);
  EXPECT_EQ(cells[0][8], INVALID_HANDLE);
}
