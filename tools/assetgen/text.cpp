/*
 * Opens one font, measures strings with it and draws them with a gradient fill, outline and glow.
 * Drawing decodes the string, renders its glyphs into a coverage map, builds the glow, outline and
 * fill from that map on a separate layer, and composites the layer onto the target. Measuring and
 * drawing both open the font on first use and share a single face, whose size and glyph slot are
 * overwritten by each load.
 */
#include "text.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace assetgen {

namespace {

FT_Library library = nullptr;
FT_Face face = nullptr;

std::string find_font_file() {
  std::string path;
  if (!FcInit()) return path;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>("IPAGothic:lang=ja"));
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pat, &result);
  if (match) {
    // This pointer belongs to the match pattern, so the path is copied before the pattern is
    // destroyed.
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
      path = reinterpret_cast<const char*>(file);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pat);
  return path;
}

std::vector<char32_t> decode_utf8(const std::string& s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    // The lead byte gives the length and each later byte adds six bits: E3 81 82 becomes 3, then
    // 0xC1, then 0x3042. Well-formed UTF-8 is expected; a sequence cut short by the end yields the
    // bits read so far.
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

// Coverage of the glyphs, one float per pixel, on a canvas with a margin for edges and glow.
struct Coverage {
  int w = 0, h = 0;
  int origin_x = 0, baseline = 0;  // where the pen started, inside the canvas
  std::vector<float> v;
};

bool load_glyph(char32_t cp, const TextStyle& st) {
  FT_Set_Pixel_Sizes(face, 0, st.size);
  if (FT_Load_Char(face, cp, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING)) return false;
  // FreeType counts in 1/64 pixel here, so 1.5 becomes 96. Emboldening needs an outline, hence
  // FT_LOAD_NO_BITMAP above.
  if (st.embolden > 0) FT_Outline_Embolden(&face->glyph->outline, FT_Pos(st.embolden * 64));
  return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0;
}

double advance_of(char32_t cp, const TextStyle& st) {
  // The half-em fallback and the sum below must match the pen steps in render_coverage, or
  // measured and drawn widths drift apart.
  if (!load_glyph(cp, st)) return st.size * 0.5;
  return face->glyph->advance.x / 64.0 + st.embolden + st.tracking;
}

Coverage render_coverage(const std::string& utf8, const TextStyle& st, int margin) {
  Coverage cov;
  std::vector<char32_t> cps = decode_utf8(utf8);
  double width = 0;
  for (char32_t cp : cps) width += advance_of(cp, st);
  cov.w = int(std::ceil(width)) + 2 * margin + st.size / 4;
  cov.h = st.size * 3 / 2 + 2 * margin;
  cov.origin_x = margin;
  cov.baseline = margin + st.size * 11 / 10;
  cov.v.assign(size_t(cov.w) * cov.h, 0.0f);
  double pen = cov.origin_x;
  for (char32_t cp : cps) {
    if (!load_glyph(cp, st)) {
      pen += st.size * 0.5;
      continue;
    }
    FT_GlyphSlot g = face->glyph;
    // Only the drawing position is rounded; the pen keeps its fraction, so rounding errors do not
    // add up along the line.
    int gx = int(std::lround(pen)) + g->bitmap_left;
    int gy = cov.baseline - g->bitmap_top;
    for (unsigned r = 0; r < g->bitmap.rows; ++r)
      for (unsigned c = 0; c < g->bitmap.width; ++c) {
        int x = gx + int(c), y = gy + int(r);
        if (x < 0 || y < 0 || x >= cov.w || y >= cov.h) continue;
        float a = g->bitmap.buffer[r * g->bitmap.pitch + c] / 255.0f;
        float& d = cov.v[size_t(y) * cov.w + x];
        // Taking the larger value keeps overlapping glyphs from exceeding full coverage.
        d = std::max(d, a);
      }
    pen += g->advance.x / 64.0 + st.embolden + st.tracking;
  }
  return cov;
}

// Grows the coverage by a disc of the given radius (the outline).
std::vector<float> dilate(const Coverage& c, float radius) {
  std::vector<float> out(c.v.size(), 0.0f);
  int r = int(std::ceil(radius));
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      float best = 0;
      for (int j = -r; j <= r; ++j)
        for (int i = -r; i <= r; ++i) {
          int sx = x + i, sy = y + j;
          if (sx < 0 || sy < 0 || sx >= c.w || sy >= c.h) continue;
          float d = std::sqrt(float(i * i + j * j));
          // Softens the rim over one pixel: with radius 2, a distance of 1 counts fully, 2 counts
          // half and 2.5 nothing. Radius 0 would halve the coverage, so draw_text calls this only
          // for a positive edge width.
          float fall = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
          best = std::max(best, c.v[size_t(sy) * c.w + sx] * fall);
        }
      out[size_t(y) * c.w + x] = best;
    }
  return out;
}

}  // namespace

bool text_init() {
  // A non-null face means ready; a failed attempt leaves it null, so the next call tries again.
  if (face) return true;
  std::string path = find_font_file();
  if (path.empty() || FT_Init_FreeType(&library)) return false;
  if (FT_New_Face(library, path.c_str(), 0, &face)) {
    std::fprintf(stderr, "cannot open font %s\n", path.c_str());
    face = nullptr;
    return false;
  }
  return true;
}

int text_width(const std::string& utf8, const TextStyle& st) {
  if (!text_init()) return 0;
  double w = 0;
  for (char32_t cp : decode_utf8(utf8)) w += advance_of(cp, st);
  // No gap follows the last letter: three 20-pixel letters with tracking 2 give 66 - 2 = 64.
  return int(std::lround(w - st.tracking));
}

namespace {

// The box of the covered pixels, grown by the outline, placed at (ox, oy).
Box ink_box(const Coverage& cov, float grow_by, int ox, int oy) {
  int x0 = cov.w, y0 = cov.h, x1 = -1, y1 = -1;
  for (int y = 0; y < cov.h; ++y)
    for (int x = 0; x < cov.w; ++x)
      if (cov.v[size_t(y) * cov.w + x] > 0) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) return {double(ox), double(oy), double(ox), double(oy)};
  // The far edges are exclusive, hence the + 1: ink in columns 5 to 9 with grow_by 2 spans 3 to
  // 12.
  return {ox + x0 - grow_by, oy + y0 - grow_by, ox + x1 + 1 + grow_by, oy + y1 + 1 + grow_by};
}

}  // namespace

Box draw_text(Image& img, const std::string& utf8, double x, double baseline, const TextStyle& st) {
  if (!text_init()) return {x, baseline, x, baseline};
  // Room for the outline plus three sigmas of glow: edge 2 and sigma 3 give 11 + 2 = 13 pixels.
  int margin = int(std::ceil(st.edge_width + 3 * st.glow_sigma)) + 2;
  Coverage cov = render_coverage(utf8, st, margin);
  int ox = int(std::lround(x)) - cov.origin_x;
  int oy = int(std::lround(baseline)) - cov.baseline;
  // The gradient spans fixed fractions of the font size, not the ink, so different words at one
  // size shade alike.
  double top = cov.baseline - st.size * 0.8, bottom = cov.baseline + st.size * 0.1;

  Image layer(cov.w, cov.h);
  if (st.glow.a > 0) {
    Image g(cov.w, cov.h);
    // The glow starts from the widened shape so that it shows beyond the outline drawn over it.
    std::vector<float> wide = st.edge_width > 0 ? dilate(cov, st.edge_width) : cov.v;
    for (size_t i = 0; i < wide.size(); ++i) g.px[i] = scale(st.glow, wide[i]);
    composite(layer, blur(g, st.glow_sigma), 0, 0, Blend::Over);
  }
  if (st.edge.a > 0 && st.edge_width > 0) {
    std::vector<float> e = dilate(cov, st.edge_width);
    for (size_t i = 0; i < e.size(); ++i) blend(layer.px[i], scale(st.edge, e[i]), Blend::Over);
  }
  for (int y = 0; y < cov.h; ++y) {
    float t = float(std::clamp((y - top) / std::max(1.0, bottom - top), 0.0, 1.0));
    Rgba fillc = mix(st.top, st.bottom, t);
    for (int xx = 0; xx < cov.w; ++xx) {
      float a = cov.v[size_t(y) * cov.w + xx];
      if (a > 0) blend(layer.at(xx, y), scale(fillc, a), Blend::Over);
    }
  }
  composite(img, layer, ox, oy, Blend::Over);
  return ink_box(cov, st.edge.a > 0 ? st.edge_width : 0.0f, ox, oy);
}

Box draw_text_centred(Image& img, const std::string& utf8, double cx, double baseline,
                      const TextStyle& st) {
  return draw_text(img, utf8, cx - text_width(utf8, st) / 2.0, baseline, st);
}

}  // namespace assetgen
