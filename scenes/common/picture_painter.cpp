#include "scenes/common/picture_painter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace pa {
namespace {

Color over(Color below, Color above, float cover) {
  const float a = std::clamp(above.a * cover, 0.0f, 1.0f);
  return {below.r + (above.r - below.r) * a, below.g + (above.g - below.g) * a,
          below.b + (above.b - below.b) * a, std::max(below.a, a)};
}

/// Coverage of a pixel whose centre lies `distance` pixels outside an edge (inside: negative).
float coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

/// Distance from `p` to the unit circle's edge for an ellipse, in pixels (approximate).
float ellipse_distance(Vec2 p, Vec2 centre, Vec2 radii) {
  const float dx = (p.x - centre.x) / radii.x, dy = (p.y - centre.y) / radii.y;
  return (std::sqrt(dx * dx + dy * dy) - 1) * std::min(radii.x, radii.y);
}

}  // namespace

PicturePainter::PicturePainter(int width, int height, std::string name)
    : texture_(std::make_shared<Texture>(width, height, Color::clear(), std::move(name))) {}

template <class Cover>
void PicturePainter::paint(Vec2 min, Vec2 max, Color colour, Cover cover) {
  const int x0 = std::max(0, static_cast<int>(std::floor(min.x)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(min.y)) - 1);
  const int x1 = std::min(texture_->width() - 1, static_cast<int>(std::ceil(max.x)) + 1);
  const int y1 = std::min(texture_->height() - 1, static_cast<int>(std::ceil(max.y)) + 1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float c = cover(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      if (c > 0) texture_->set_pixel(x, y, over(texture_->pixel(x, y), colour, c));
    }
  }
}

void PicturePainter::sky(Color bottom, Color top) {
  const float h = static_cast<float>(texture_->height());
  for (int y = 0; y < texture_->height(); ++y) {
    const float t = (static_cast<float>(y) + 0.5f) / h;
    const Color c{bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
                  bottom.b + (top.b - bottom.b) * t, 1};
    for (int x = 0; x < texture_->width(); ++x) texture_->set_pixel(x, y, c);
  }
}

void PicturePainter::polygon(std::initializer_list<Vec2> corners, Color colour) {
  std::vector<Vec2> p;
  for (Vec2 c : corners) p.push_back(at(c));
  if (p.size() < 3) return;
  Vec2 min = p[0], max = p[0];
  float area = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.size()];
    min = {std::min(min.x, a.x), std::min(min.y, a.y)};
    max = {std::max(max.x, a.x), std::max(max.y, a.y)};
    area += a.x * b.y - b.x * a.y;
  }
  const float winding = area < 0 ? -1.0f : 1.0f;
  paint(min, max, colour, [&](Vec2 q) {
    // The largest distance outside any edge decides (exact inside a convex polygon).
    float outside = -1e9f;
    for (size_t i = 0; i < p.size(); ++i) {
      const Vec2 a = p[i], b = p[(i + 1) % p.size()];
      const Vec2 e = b - a;
      const float len = std::max(1e-6f, std::sqrt(e.x * e.x + e.y * e.y));
      const float d = -winding * (e.x * (q.y - a.y) - e.y * (q.x - a.x)) / len;
      outside = std::max(outside, d);
    }
    return coverage(outside);
  });
}

void PicturePainter::ellipse(Vec2 at_centre, Vec2 at_radii, Color colour) {
  const Vec2 centre = at(at_centre), radii = at_radii * scale_;
  paint(centre - radii, centre + radii, colour,
        [&](Vec2 q) { return coverage(ellipse_distance(q, centre, radii)); });
}

void PicturePainter::ring(Vec2 at_centre, Vec2 at_radii, float at_thickness, Color colour) {
  const Vec2 centre = at(at_centre), radii = at_radii * scale_;
  const float thickness = at_thickness * scale_;
  paint(centre - radii, centre + radii, colour, [&](Vec2 q) {
    return coverage(
        std::fabs(ellipse_distance(q, centre, radii - Vec2{thickness, thickness} * 0.5f)) -
        thickness / 2);
  });
}

void PicturePainter::ball(Vec2 at_centre, float at_radius, Color colour) {
  const Vec2 centre = at(at_centre);
  const float radius = at_radius * scale_;
  const Vec2 radii{radius, radius};
  paint(centre - radii, centre + radii, colour,
        [&](Vec2 q) { return coverage(ellipse_distance(q, centre, radii)); });
  // Shade towards the lower right, then a highlight at the upper left.
  paint(centre - radii, centre + radii, Color{0, 0, 0, 0.45f}, [&](Vec2 q) {
    const float u = (q.x - centre.x) / radius, v = (q.y - centre.y) / radius;
    const float inside = coverage(ellipse_distance(q, centre, radii));
    return inside * std::clamp((u - v) * 0.5f, 0.0f, 1.0f);
  });
  const Vec2 spot = centre + Vec2{-0.38f, 0.4f} * radius;
  const Vec2 spot_radii = Vec2{0.28f, 0.22f} * radius;
  paint(spot - spot_radii, spot + spot_radii, Color{1, 1, 1, 0.7f},
        [&](Vec2 q) { return coverage(ellipse_distance(q, spot, spot_radii)); });
}

}  // namespace pa
