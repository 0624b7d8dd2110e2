// Text in the default font: a system font with Japanese glyphs, found through fontconfig. Each
// glyph is rendered once, white, onto the glyphs' own atlas pages and tinted per draw, so a text
// that changes every frame ("FPS:59.9") costs only quads in the sprite batch.
#include <fontconfig/fontconfig.h>

#include <cstring>

#include "platform/sdl/sdl_backend.h"
#include "platform/utf8.h"

namespace {

constexpr int FONT_SIZE = 16;
constexpr int EDGE_WIDTH = 1;
constexpr uint32_t PROBE_CHAR = 0x4F53;  // a kanji of the title screen's version line

bool has_probe_char(FcPattern* font) {
  FcCharSet* chars = nullptr;
  return FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) == FcResultMatch &&
         FcCharSetHasChar(chars, PROBE_CHAR);
}

std::string search_font() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return {};
  std::string found;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=ja"));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcFontSet* fonts = FcFontSort(config, pattern, FcFalse, nullptr, &result);
  for (int i = 0; fonts != nullptr && i < fonts->nfont && found.empty(); ++i) {
    FcChar8* file = nullptr;
    if (has_probe_char(fonts->fonts[i]) &&
        FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
      found = reinterpret_cast<const char*>(file);
  }
  if (fonts != nullptr) FcFontSetDestroy(fonts);
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return found;
}

}  // namespace

std::string find_default_font() {
  static const std::string path = search_font();
  return path;
}

// Opened at the first text drawn: finding the font costs more than a whole headless run's frames,
// and a run that draws nothing never needs it.
bool SdlPlatform::fonts_ready() {
  if (!text_.fonts_tried && ttf_started_) {
    text_.fonts_tried = true;
    open_fonts();
  }
  return text_.plain != nullptr;
}

bool SdlPlatform::open_fonts() {
  const std::string path = find_default_font();
  if (path.empty()) return false;
  text_.plain = TTF_OpenFont(path.c_str(), FONT_SIZE);
  // Setting an outline flushes the font's glyph cache, so the edged face is a second font.
  text_.edged = TTF_OpenFont(path.c_str(), FONT_SIZE);
  if (text_.edged != nullptr) TTF_SetFontOutline(text_.edged, EDGE_WIDTH);
  if (text_.plain != nullptr) text_.line_skip = TTF_FontLineSkip(text_.plain);
  return text_.plain != nullptr;
}

void SdlPlatform::close_fonts() {
  text_.plain_glyphs.clear();
  text_.edge_glyphs.clear();
  atlas_clear(text_.atlas);
  if (text_.plain != nullptr) TTF_CloseFont(text_.plain);
  if (text_.edged != nullptr) TTF_CloseFont(text_.edged);
  text_.plain = text_.edged = nullptr;
  text_.fonts_tried = false;
  text_.debug_count = 0;
}

// How far the pen moves past `code`: the plain face's advance, the edged one moving alike.
int SdlPlatform::advance(uint32_t code) {
  int minx = 0, maxx = 0, miny = 0, maxy = 0, moved = 0;
  if (TTF_GlyphMetrics32(text_.plain, code, &minx, &maxx, &miny, &maxy, &moved) != 0)
    return FONT_SIZE / 2;
  return moved;
}

const Glyph* SdlPlatform::glyph(uint32_t code, bool edge) {
  auto& cache = edge ? text_.edge_glyphs : text_.plain_glyphs;
  auto found = cache.find(code);
  if (found != cache.end()) return &found->second;
  TTF_Font* font = edge ? text_.edged : text_.plain;
  Glyph made;
  made.advance = advance(code);
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, code, SDL_Color{255, 255, 255, 255});
  SDL_Surface* surface = rendered != nullptr
                             ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0)
                             : nullptr;
  SDL_FreeSurface(rendered);
  if (surface != nullptr && atlas_add(text_.atlas, surface, made.place)) {
    made.w = surface->w;
    made.h = surface->h;
  }
  SDL_FreeSurface(surface);
  return &cache.emplace(code, made).first->second;
}

void SdlPlatform::draw_glyphs(int x, int y, const char* text, unsigned color, bool edge) {
  const bool blended = draw_.blend_mode != BLEND_NONE;
  const SDL_BlendMode mode =
      draw_.blend_mode == BLEND_ADD ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  const SDL_Color tint{static_cast<Uint8>((color >> 16 & 0xFF) * draw_.bright_r / 255),
                       static_cast<Uint8>((color >> 8 & 0xFF) * draw_.bright_g / 255),
                       static_cast<Uint8>((color & 0xFF) * draw_.bright_b / 255),
                       static_cast<Uint8>(blended ? draw_.blend_level : 255)};
  const int page_size = text_.atlas.page_size;
  const int offset = edge ? EDGE_WIDTH : 0;
  int pen_x = x;
  int pen_y = y;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (*p != 0) {
    const uint32_t code = next_code_point(p);
    if (code == '\n') {
      pen_x = x;
      pen_y += text_.line_skip;
      continue;
    }
    const Glyph* shape = glyph(code, edge);
    if (shape->place.page >= 0) {
      AtlasPage& page = text_.atlas.pages[static_cast<size_t>(shape->place.page)];
      const SDL_Rect src{shape->place.x, shape->place.y, shape->w, shape->h};
      const SDL_FRect dst{static_cast<float>(pen_x - offset), static_cast<float>(pen_y - offset),
                          static_cast<float>(shape->w), static_cast<float>(shape->h)};
      draw_quad(sampled(page.texture, page.scale, FILTER_NEAREST), page_size, page_size, mode, tint,
                src, dst, 0.0, false);
    }
    // The edged face advances like the plain one, so both layers line up.
    pen_x += edge ? glyph(code, false)->advance : shape->advance;
  }
}

int SdlPlatform::DrawText(int x, int y, const char* text, unsigned color, unsigned edge_color) {
  if (!ready() || text == nullptr || !fonts_ready()) return -1;
  if (draw_.blend_mode != BLEND_NONE && draw_.blend_level == 0) return 0;
  // All of the edge first, so no edge covers the neighbouring letter.
  if (edge_color != 0 && text_.edged != nullptr) draw_glyphs(x, y, text, edge_color, true);
  draw_glyphs(x, y, text, color, false);
  return 0;
}

// The pen's walk of draw_glyphs without drawing, so it needs the font but no renderer.
int SdlPlatform::TextWidth(const char* text) {
  if (text == nullptr) return 0;
  if (!fonts_ready()) return fixed_text_width(text);
  return widest_line(text, [this](uint32_t code) {
    const auto known = text_.plain_glyphs.find(code);
    return known != text_.plain_glyphs.end() ? known->second.advance : advance(code);
  });
}

int SdlPlatform::DebugText(const char* text) {
  if (text == nullptr) return -1;
  if (text_.debug_count >= DEBUG_LINES) return -1;
  char* line = text_.debug[text_.debug_count++];
  std::strncpy(line, text, DEBUG_LINE_BYTES - 1);
  line[DEBUG_LINE_BYTES - 1] = '\0';
  return 0;
}

// Debug texts of this frame, on top of everything, then forgotten.
void SdlPlatform::draw_debug_lines() {
  if (text_.debug_count == 0) return;
  const DrawState saved = draw_;
  draw_ = DrawState{};
  apply_clip();
  int y = 0;
  for (int i = 0; i < text_.debug_count; ++i) {
    DrawText(0, y, text_.debug[i], 0xFFFFFF, 0x000001);
    for (const char* c = text_.debug[i]; *c != 0; ++c)
      if (*c == '\n') y += text_.line_skip;
    // A text that ends without a newline keeps the next one on a line of its own anyway.
    const size_t length = std::strlen(text_.debug[i]);
    if (length == 0 || text_.debug[i][length - 1] != '\n') y += text_.line_skip;
  }
  draw_ = saved;
  apply_clip();
  text_.debug_count = 0;
}
