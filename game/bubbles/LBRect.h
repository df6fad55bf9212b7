// The board rectangle, given by its left-bottom corner and size. Shared by reference: the
// ceiling drop lowers its top and every geometric call reads the current values.
#pragma once

#include "engine/core/math.h"

namespace pa {

class LBRect {
 public:
  LBRect(float left, float bottom, float width, float height)
      : _left(left), _bottom(bottom), _width(width), _height(height) {}

  float left() const { return _left; }
  /// Moves the whole rectangle sideways; the width stays.
  void left(float value) { _left = value; }
  float right() const { return _left + _width; }
  /// Moves the right edge only.
  void right(float value) { _width = value - _left; }
  float bottom() const { return _bottom; }
  /// Moves the whole rectangle up or down; the height stays.
  void bottom(float value) { _bottom = value; }
  float top() const { return _bottom + _height; }
  /// Moves the top edge only.
  void top(float value) { _height = value - _bottom; }
  float width() const { return _width; }
  float height() const { return _height; }

  /// Whether (x, y) lies inside the rectangle shrunk by `offset` on every side (edges count).
  bool IsInInnerOffset(float offset, float x, float y) const;
  bool IsInBounds(Vec2 hit) const { return IsInInnerOffset(0, hit.x, hit.y); }

 private:
  float _left;
  float _bottom;
  float _width;
  float _height;
};

}  // namespace pa
