// The floor of a recorded play frame: its sprites (same images, cells, positions, sizes, angles,
// blend modes, tints and clip areas, in the same order) issued by a bare loop straight to SDL,
// with no game or platform logic, into a 640 x 480 target texture, in one of two ways:
//   CopyEx:   each file its own texture, one SDL_RenderCopy(Ex)F per sprite;
//   Geometry: every file used packed into one atlas texture, the quads turned on the CPU and
//             issued as one SDL_RenderGeometry per run of sprites with the same blend mode and
//             sampling (the atlas is made twice, once for each sampling).
// Text is no sprite and is left out, so the floor is a little lower than the frame can reach.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "frame_record.h"

enum class FloorWay { CopyEx = 0, Geometry = 1 };

struct RawSprite {
  int file;       // index into the files
  SDL_Rect src;   // within the file
  SDL_FRect dst;  // before turning
  double radians;
  double degrees;
  bool linear;
  bool mirror;
  SDL_BlendMode blend;
  SDL_Color color;
  bool clip_change;  // this entry sets `clip` instead of drawing
  SDL_Rect clip;
};

class RawFloor {
 public:
  // Loads the frame's files (relative to the current folder) as textures of `renderer`.
  bool build(SDL_Renderer* renderer, const CapturePlatform& recording, std::string& error);
  ~RawFloor();

  // Draws the sprites into whatever target is bound.
  void draw(FloorWay way);
  int sprites() const;

 private:
  void draw_copy_ex();
  void draw_geometry();
  void flush(SDL_Texture* texture, SDL_BlendMode blend);

  SDL_Renderer* renderer_ = nullptr;
  std::vector<SDL_Texture*> textures_;  // one per file
  std::vector<SDL_Point> atlas_at_;     // each file's place in the atlas
  SDL_Texture* atlas_[2] = {};          // nearest and bilinear sampling of the same pixels
  int atlas_w_ = 0, atlas_h_ = 0;
  std::vector<RawSprite> ops_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};
