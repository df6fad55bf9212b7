// A crumbling platform: once the ball rests on it, it shakes for `delay` seconds and falls away;
// `back` seconds after it fell it is in its place again, as soon as the ball is not in the way.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Crumbler : public Script {
 public:
  float delay = 0.6f;                   ///< seconds from the ball landing to the fall
  float back = 3;                       ///< seconds from the fall to the return
  float surface = 0.3f;                 ///< height of the top face above the origin
  float length = 3;                     ///< width of the top face along x
  std::vector<Ref<SceneObject>> looks;  ///< the parts that shake before the fall

  enum class State { whole, shaking, falling };

  void inspect(Inspector& in) const override;
  void before_first_frame() override;
  void every_step() override;
  void every_frame() override;

  State state() const { return state_; }

 private:
  Ref<SceneObject> rider;  ///< the ball, found by its tag
  State state_ = State::whole;
  float timer = 0;  ///< seconds in the present state
  float fall_speed = 0;
  Vec3 home{};
};

}  // namespace pa
