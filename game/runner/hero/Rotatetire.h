// Spins a wheel while a ride is on.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/script.h"

namespace pa {

class Rotatetire : public Script {
 public:
  /// The wheel turns by this × 1000 degrees per second about its own axes.
  Vec3 rotdirection;
  /// Wheels spin while set: set when a ride begins, cleared when the runner scene starts.
  static bool runbike;

  void inspect(Inspector& in) const override;
  void every_step() override;

 private:
  EulerTurn turn_;
};

}  // namespace pa
