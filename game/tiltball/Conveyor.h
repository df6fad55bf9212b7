// A conveyor belt: a platform whose top runs sideways. While the ball rests on it, the ball's
// speed along x is drawn towards the belt's speed, `grip` of the difference per second.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Conveyor : public Script {
 public:
  float speed = 2;       ///< units per second, positive to the right
  float grip = 1.5f;     ///< share of the speed difference taken per second
  float surface = 0.3f;  ///< height of the top face above the origin
  float length = 4;      ///< width of the top face along x

  void inspect(Inspector& in) const override;
  void before_first_frame() override;
  void every_step() override;

 private:
  Ref<SceneObject> rider;  ///< the ball, found by its tag
  bool carrying = false;
};

}  // namespace pa
