// Small helpers that move a scene object's world position.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/placement.h"

namespace pa {

struct ExtensionMethods {
  /// Sets the world x; y and z stay.
  static void SetX(Placement& trans, float x);
  static void MoveBy(Placement& trans, float dx, float dy, float dz);
  static void MoveBy(Placement& trans, Vec3 dv);
  /// Moves in x and y only; z stays.
  static void MoveBy(Placement& trans, Vec2 dv);
};

}  // namespace pa
