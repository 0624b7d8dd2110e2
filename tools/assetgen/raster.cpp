/*
 * Builds shapes and paints as closures over their parameters and samples them per pixel.
 * Combinators wrap other shapes, so a drawing is a tree of functions evaluated afresh for every
 * sample point. The drawing functions clip to the image, ask the shape for a distance, turn that
 * into coverage or falloff, and blend the scaled colour in. Cost therefore grows with the area
 * covered, which is what the box argument limits.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

double length(Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}
double dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}
// With y running down the picture, a positive angle turns clockwise on screen.
Vec2 rotate(Vec2 v, double a) {
  double c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Sdf circle(Vec2 c, double r) {
  return [=](Vec2 p) { return length(p - c) - r; };
}

Sdf ellipse(Vec2 c, double rx, double ry) {
  // A scaled-circle approximation, exact enough near the edge for anti-aliasing.
  return [=](Vec2 p) {
    // Divides the distance in unit-circle space by the length of its gradient to get back to
    // pixels. With rx 10 and ry 5, a point 12 to the right gives k = 1.2 and a gradient of 0.1, so
    // the result is 0.2 / 0.1 = 2.
    Vec2 q = {(p.x - c.x) / rx, (p.y - c.y) / ry};
    double k = length(q);
    // The gradient has no direction at the centre, so the depth there is the shorter radius.
    if (k == 0) return -std::min(rx, ry);
    Vec2 grad = {q.x / (rx * k), q.y / (ry * k)};
    return (k - 1) / std::max(1e-9, length(grad));
  };
}

// The half size includes the rounding: the box is shrunk by the radius, measured, then grown back
// by it.
Sdf rounded_box(Vec2 c, Vec2 half, double radius) {
  return [=](Vec2 p) {
    double qx = std::fabs(p.x - c.x) - half.x + radius;
    double qy = std::fabs(p.y - c.y) - half.y + radius;
    double outside = length({std::max(qx, 0.0), std::max(qy, 0.0)});
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
  };
}

Sdf capsule(Vec2 a, Vec2 b, double r) {
  return [=](Vec2 p) {
    Vec2 pa = p - a, ba = b - a;
    // Position of the nearest point along the segment, 0 at a and 1 at b. The floor on the divisor
    // turns a zero-length segment into a circle.
    double h = std::clamp(dot(pa, ba) / std::max(1e-12, dot(ba, ba)), 0.0, 1.0);
    return length(pa - ba * h) - r;
  };
}

Sdf polygon(std::vector<Vec2> v) {
  // Needs at least one point. Squared distances are compared and the root is taken once at the
  // end.
  return [v](Vec2 p) {
    double d = dot(p - v[0], p - v[0]);
    double s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      Vec2 e = v[j] - v[i], w = p - v[i];
      Vec2 b = w - e * std::clamp(dot(w, e) / std::max(1e-12, dot(e, e)), 0.0, 1.0);
      d = std::min(d, dot(b, b));
      // Even-odd test: the sign flips whenever a horizontal ray from p crosses this edge. The
      // half-open y comparison counts a shared corner once.
      bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
  };
}

Sdf ring(Vec2 c, double r, double hw) {
  return [=](Vec2 p) { return std::fabs(length(p - c) - r) - hw; };
}

Sdf unite(Sdf a, Sdf b) {
  return [=](Vec2 p) { return std::min(a(p), b(p)); };
}
Sdf intersect(Sdf a, Sdf b) {
  return [=](Vec2 p) { return std::max(a(p), b(p)); };
}
Sdf subtract(Sdf a, Sdf b) {
  return [=](Vec2 p) { return std::max(a(p), -b(p)); };
}
// Gives a band 2 * hw wide, centred on the old edge.
Sdf outline(Sdf a, double hw) {
  return [=](Vec2 p) { return std::fabs(a(p)) - hw; };
}
Sdf grow(Sdf a, double by) {
  return [=](Vec2 p) { return a(p) - by; };
}
Sdf rotated(Sdf a, Vec2 c, double angle) {
  // Turning the sample point backwards makes the shape appear turned forwards.
  return [=](Vec2 p) { return a(c + rotate(p - c, -angle)); };
}
Sdf mirrored_x(Sdf a, double cx) {
  return [=](Vec2 p) { return a({2 * cx - p.x, p.y}); };
}

Paint solid(Rgba c) {
  return [=](Vec2) { return c; };
}

Paint linear(Vec2 p0, Rgba a, Vec2 p1, Rgba b) {
  Vec2 d = p1 - p0;
  double len2 = std::max(1e-12, dot(d, d));
  return [=](Vec2 p) {
    double t = std::clamp(dot(p - p0, d) / len2, 0.0, 1.0);
    return mix(a, b, float(t));
  };
}

// Stops must be non-empty and in ascending t. Values beyond either end take the end colour; with
// stops at 0 and 0.5, t = 0.25 mixes them equally.
Rgba gradient_at(const std::vector<Stop>& stops, double t) {
  if (t <= stops.front().t) return stops.front().c;
  for (size_t i = 1; i < stops.size(); ++i) {
    if (t <= stops[i].t) {
      double u = (t - stops[i - 1].t) / std::max(1e-12, stops[i].t - stops[i - 1].t);
      return mix(stops[i - 1].c, stops[i].c, float(u));
    }
  }
  return stops.back().c;
}

Paint radial(Vec2 c, double r, std::vector<Stop> stops) {
  return [=](Vec2 p) { return gradient_at(stops, length(p - c) / r); };
}

namespace {

struct PixelRange {
  int x0, y0, x1, y1;
};

PixelRange range_of(const Image& img, Box b) {
  // An empty or inverted box selects the whole image. Otherwise the edges round outwards, so
  // partly covered pixels are included.
  if (b.x1 <= b.x0 || b.y1 <= b.y0) return {0, 0, img.w, img.h};
  return {std::max(0, int(std::floor(b.x0))), std::max(0, int(std::floor(b.y0))),
          std::min(img.w, int(std::ceil(b.x1))), std::min(img.h, int(std::ceil(b.y1)))};
}

}  // namespace

void fill(Image& img, const Sdf& shape, const Paint& paint, Blend mode, Box box, int ss) {
  PixelRange r = range_of(img, box);
  double step = 1.0 / ss;
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x < r.x1; ++x) {
      // Cheap reject: the centre is far outside.
      Vec2 centre = {x + 0.5, y + 0.5};
      // No sample in a pixel is more than about 0.71 from its centre, so 1.0 leaves a margin. A
      // shape function that overstates distance would lose edge pixels here.
      if (shape(centre) > 1.0) continue;
      Rgba acc;
      int hits = 0;
      for (int j = 0; j < ss; ++j)
        for (int i = 0; i < ss; ++i) {
          Vec2 p = {x + (i + 0.5) * step, y + (j + 0.5) * step};
          if (shape(p) <= 0) {
            Rgba c = paint(p);
            acc = {acc.r + c.r, acc.g + c.g, acc.b + c.b, acc.a + c.a};
            ++hits;
          }
        }
      if (hits == 0) continue;
      // Divides by all samples, missed ones included, so coverage scales colour and alpha
      // together: 8 hits of 16 with an opaque paint give alpha 0.5. Replace is passed on as Over,
      // unlike in glow.
      blend(img.at(x, y), scale(acc, 1.0f / (ss * ss)),
            mode == Blend::Replace ? Blend::Over : mode);
    }
}

void glow(Image& img, const Sdf& shape, Rgba color, double radius, Blend mode, Box box) {
  PixelRange r = range_of(img, box);
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x < r.x1; ++x) {
      // Inside the shape the distance is clamped to 0, which gives full strength.
      double d = std::max(0.0, shape({x + 0.5, y + 0.5}));
      float k = float(std::exp(-(d / radius) * (d / radius)));
      if (k < 1e-4f) continue;
      blend(img.at(x, y), scale(color, k), mode);
    }
}

void light(Image& img, Vec2 c, double r, Rgba color, Blend mode) {
  // At 3r the falloff is exp(-9), about 0.00012, so the square cuts off almost nothing visible.
  int x0 = std::max(0, int(c.x - 3 * r)), x1 = std::min(img.w, int(c.x + 3 * r) + 1);
  int y0 = std::max(0, int(c.y - 3 * r)), y1 = std::min(img.h, int(c.y + 3 * r) + 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      double d = length(Vec2{x + 0.5, y + 0.5} - c) / r;
      float k = float(std::exp(-d * d));
      if (k < 1e-4f) continue;
      blend(img.at(x, y), scale(color, k), mode);
    }
}

Image mask(int w, int h, const Sdf& shape, Rgba color, int ss) {
  Image m(w, h);
  fill(m, shape, solid(color), Blend::Over, {0, 0, 0, 0}, ss);
  return m;
}

}  // namespace assetgen
