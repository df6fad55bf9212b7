// Small helpers that move a scene object's world position.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/placement.h"

namespace bubbles {

struct ExtensionMethods {
  /// Sets the world x; y and z stay.
  static void SetX(pa::Placement& trans, float x);
  static void MoveBy(pa::Placement& trans, float dx, float dy, float dz);
  static void MoveBy(pa::Placement& trans, pa::Vec3 dv);
  /// Moves in x and y only; z stays.
  static void MoveBy(pa::Placement& trans, pa::Vec2 dv);
};

}  // namespace bubbles
