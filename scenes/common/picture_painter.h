// A small painter for pictures made in code: filled shapes with soft (anti-aliased) edges laid
// over one another on a texture, in pixel coordinates from the bottom left.
#pragma once

#include <initializer_list>
#include <memory>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace pa {

class PicturePainter {
 public:
  PicturePainter(int width, int height, std::string name);

  /// Shapes drawn from now on are scaled by `scale` about the picture's origin, then moved by
  /// `offset`; (0, 0) and 1 draw them as given.
  void place(Vec2 offset, float scale) {
    offset_ = offset;
    scale_ = scale;
  }

  /// The whole picture, bottom colour to top colour.
  void sky(Color bottom, Color top);
  /// A convex polygon, corners in either winding order.
  void polygon(std::initializer_list<Vec2> corners, Color colour);
  void rect(Vec2 min, Vec2 max, Color colour) {
    polygon({min, {max.x, min.y}, max, {min.x, max.y}}, colour);
  }
  void ellipse(Vec2 centre, Vec2 radii, Color colour);
  /// An elliptic ring `thickness` pixels wide.
  void ring(Vec2 centre, Vec2 radii, float thickness, Color colour);
  /// A ball lit from the upper left, with a highlight.
  void ball(Vec2 centre, float radius, Color colour);

  std::shared_ptr<Texture> texture() const { return texture_; }

 private:
  /// Lays `colour` over each pixel by the coverage `cover(x, y)` (0..1) gives its centre.
  template <class Cover>
  void paint(Vec2 min, Vec2 max, Color colour, Cover cover);

  Vec2 at(Vec2 p) const { return offset_ + p * scale_; }

  std::shared_ptr<Texture> texture_;
  Vec2 offset_{0, 0};
  float scale_ = 1;
};

}  // namespace pa
