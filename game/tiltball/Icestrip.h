// An ice strip: a platform the ball glides on. While the ball is over it, the ball's drag is the
// ice's own (far less than its usual), so it keeps its speed and is hard to stop; once it has
// left the strip it has the drag it came with.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Icestrip : public Script {
 public:
  float drag = 0.05f;    ///< the ball's drag on the ice
  float surface = 0.3f;  ///< height of the top face above the origin
  float length = 4;      ///< width of the top face along x

  void inspect(Inspector& in) const override;
  void before_first_frame() override;
  void every_step() override;

 private:
  Ref<SceneObject> rider;  ///< the ball, found by its tag
  bool gliding = false;
  float rider_drag = 0;  ///< the drag the ball had before it got on
};

}  // namespace pa
