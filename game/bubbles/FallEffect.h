// Throws or drops a bubble that left the board, under gravity, and destroys it once it falls
// to its lower limit.
#pragma once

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

  void before_first_frame() override;
  void every_frame() override;
  void inspect(Inspector& in) const override;

 private:
  Placement* _trans = nullptr;
  Vec2 _velocity;
  Vec2 _gravity;
};

}  // namespace pa
