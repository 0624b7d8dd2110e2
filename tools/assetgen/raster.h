// Drawing primitives: shapes are signed-distance functions (negative inside, in pixels), and
// every fill is supersampled so edges come out anti-aliased.
#pragma once

#include <functional>
#include <vector>

#include "image.h"

namespace assetgen {

struct Vec2 {
  double x = 0, y = 0;
};
inline Vec2 operator+(Vec2 a, Vec2 b) {
  return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
  return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, double k) {
  return {a.x * k, a.y * k};
}
double length(Vec2 v);
double dot(Vec2 a, Vec2 b);
Vec2 rotate(Vec2 v, double angle);

constexpr double TAU = 6.283185307179586;

using Sdf = std::function<double(Vec2)>;
using Paint = std::function<Rgba(Vec2)>;

struct Box {
  double x0, y0, x1, y1;
};

// Shapes.
Sdf circle(Vec2 c, double r);
Sdf ellipse(Vec2 c, double rx, double ry);
Sdf rounded_box(Vec2 c, Vec2 half, double radius);
Sdf capsule(Vec2 a, Vec2 b, double r);
Sdf polygon(std::vector<Vec2> pts);
Sdf ring(Vec2 c, double r, double half_width);
// Combinations.
Sdf unite(Sdf a, Sdf b);
Sdf intersect(Sdf a, Sdf b);
Sdf subtract(Sdf a, Sdf b);
Sdf outline(Sdf a, double half_width);
Sdf grow(Sdf a, double by);
// The shape seen through a rotation about c.
Sdf rotated(Sdf a, Vec2 c, double angle);
// The shape mirrored about the vertical line x = cx.
Sdf mirrored_x(Sdf a, double cx);

// Paints.
Paint solid(Rgba c);
// Linear gradient from colour a at point p0 to colour b at point p1.
Paint linear(Vec2 p0, Rgba a, Vec2 p1, Rgba b);
// Radial gradient through the given stops (t from 0 at c to 1 at radius r).
struct Stop {
  double t;
  Rgba c;
};
Paint radial(Vec2 c, double r, std::vector<Stop> stops);
Rgba gradient_at(const std::vector<Stop>& stops, double t);

// Fills the shape with the paint inside the box (whole image when the box is empty),
// with ss x ss samples per pixel.
void fill(Image& img, const Sdf& shape, const Paint& paint, Blend mode = Blend::Over,
          Box box = {0, 0, 0, 0}, int ss = 4);
// A soft light around the shape: intensity exp(-(d/r)^2) outside, full inside.
void glow(Image& img, const Sdf& shape, Rgba color, double radius, Blend mode = Blend::Add,
          Box box = {0, 0, 0, 0});
// Radial light blob: colour * exp(-(d/r)^2) around c.
void light(Image& img, Vec2 c, double r, Rgba color, Blend mode = Blend::Add);
// Shape coverage (0..1 per pixel) as a mask image of the given size.
Image mask(int w, int h, const Sdf& shape, Rgba color, int ss = 4);

}  // namespace assetgen
