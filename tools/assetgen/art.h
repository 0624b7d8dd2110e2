// The shared look: the palette of danger colours, the night sky, panels and labels.
#pragma once

#include <string>

#include "image.h"
#include "platform/text_catalogue.h"
#include "raster.h"
#include "text.h"

namespace assetgen {

// Words a picture shows, in each language the game speaks.
struct Words {
  const char* english;
  const char* japanese;
  const char* in(Language language) const {
    return language == Language::JAPANESE ? japanese : english;
  }
};
// Where a picture with words is written in `language`: the English one at `path` (img/...), the
// Japanese one at the same place in the game's Japanese picture folder.
std::string picture_path(const std::string& path, Language language);

// A fully saturated colour of the given hue (0..1 around the wheel).
Rgba hue_color(double hue, float a = 1.0f);

// Danger colours of the bullets, by damage class 0..3 (class 4 is prismatic).
Rgba danger_color(int cls);

// Fills a whole picture with the deep blue-violet night sky: nebula clouds and stars. With
// wrap_y the picture continues seamlessly from its bottom row into its top row.
void night_sky(Image& img, unsigned seed, bool wrap_y, float star_density = 1.0f,
               float cloud_strength = 1.0f);
// A four-pointed star glint (bright stars, sparkles).
void glint(Image& img, Vec2 c, double size, Rgba color);
// A dark translucent panel with a thin glowing frame.
void panel(Image& img, Box b, Rgba edge, float opacity = 0.75f);
// The common style of menu labels.
TextStyle label_style(int size);
// A menu label picture: the text on a transparent canvas, left padded by pad_x, with the boxes
// its words take. A caption, when given, stands in small letters on the same line from
// caption_x.
struct Label {
  Image img;
  Box words;
  Box caption;
};
Label label(int w, int h, const std::string& text, int size, int pad_x = 10,
            const std::string& caption = "", int caption_x = 0);

}  // namespace assetgen
