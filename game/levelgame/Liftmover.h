// A lift of a level: rides its platform up and down between two heights on the physics step,
// resting at each end so the ball can roll on and off.
#pragma once

#include "engine/scene/script.h"

namespace pa {

class Liftmover : public Script {
 public:
  float bottom = 0, top = 4;  ///< world z of the lift's origin at each end
  float speed = 2;            ///< units per second
  float rest = 1;             ///< seconds at each end

  void inspect(Inspector& in) const override;
  void every_step() override;

 private:
  bool rising = true;
  float resting = 0;
};

}  // namespace pa
