// A bumper: a round post that throws the ball back. Whenever the ball comes within `reach` of
// its centre and it has not thrown in the last `rearm` seconds, the ball's velocity becomes
// `speed` away from the bumper's centre in the level plane; the bumper swells for a moment.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Bumper : public Script {
 public:
  float speed = 8;        ///< units per second the ball is thrown at
  float reach = 0.95f;    ///< centre to ball centre: the ball's radius and the bumper's
  float rearm = 0.2f;     ///< seconds between two throws
  Ref<SceneObject> look;  ///< the part that swells on a throw

  void inspect(Inspector& in) const override;
  void before_first_frame() override;
  void every_step() override;
  void every_frame() override;

 private:
  Ref<SceneObject> rider;  ///< the ball, found by its tag
  float since = 1000;      ///< seconds since the last throw
  int throws = 0;
};

}  // namespace pa
