// Throws or drops a bubble that left the board, under gravity, and destroys it once it falls
// to its lower limit, bouncing off the side limits it is given.
#pragma once

#include <limits>

#include "engine/core/math.h"
#include "engine/scene/script.h"

namespace pa {

class FallEffect : public Script {
 public:
  /// Downward acceleration, world units per second squared.
  float gravity = 5;
  /// Launch speed, world units per second, and direction in degrees counter-clockwise from +x.
  float initialVelocity = 10;
  float initialAngle = 0;
  /// The object is destroyed once its y is at or below this.
  float lowerLimit = 0;
  /// The x range its centre stays in: at either end it bounces back with half its sideways
  /// speed. Unbounded unless set.
  float leftLimit = std::numeric_limits<float>::lowest();
  float rightLimit = std::numeric_limits<float>::max();

  void before_first_frame() override;
  void every_frame() override;
  void inspect(Inspector& in) const override;

 private:
  Placement* _trans = nullptr;
  Vec2 _velocity;
  Vec2 _gravity;
};

}  // namespace pa
