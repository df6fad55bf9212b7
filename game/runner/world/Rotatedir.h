// Spins its object steadily about its own axes (roadside props, fans, signs).
#pragma once

#include "engine/core/math.h"
#include "engine/scene/script.h"

namespace pa {

class Rotatedir : public Script {
 public:
  /// Euler angle rates in thousands of degrees per second.
  Vec3 rotdirection;

  void inspect(Inspector& in) const override;
  void every_step() override;

 private:
  EulerTurn turn_;
};

}  // namespace pa
