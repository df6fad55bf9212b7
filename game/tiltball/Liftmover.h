// A lift of a level: waits at the bottom until the ball has rested on it a moment, carries it
// up on the physics step, waits at the top until the ball has left it, and goes back down. It
// never comes down beside a ball waiting at the bottom, where brushing it would take the ball
// off its ground.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Liftmover : public Script {
 public:
  float bottom = 0, top = 4;  ///< world z of the lift's origin at each end
  float surface = 0.3f;       ///< height of the top face above the origin
  float length = 2.5f;        ///< width of the top face along x
  float speed = 2;            ///< units per second
  float rest = 1;             ///< seconds the ball must stay on (or off) before it moves

  void inspect(Inspector& in) const override;
  void before_first_frame() override;
  void every_step() override;

 private:
  bool Carrying() const;

  Ref<SceneObject> rider;  ///< the ball, found by its tag
  bool at_top = false;     ///< the end it is at or going to
  float waited = 0;
};

}  // namespace pa
