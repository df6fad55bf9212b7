// A wind zone: a box of the level plane in which the ball is pushed, `push` units per second
// squared, on every physics step it spends inside; streaks drift through the box along the wind.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Windzone : public Script {
 public:
  Vec2 size{4, 4};                        ///< width along x, height along z, centred on the object
  Vec2 push{};                            ///< the wind's acceleration in the level plane (x, z)
  std::vector<Ref<SceneObject>> streaks;  ///< drift through the box and wrap round it

  void inspect(Inspector& in) const override;
  void before_first_frame() override;
  void every_step() override;
  void every_frame() override;

  /// Whether the point (x, z) lies in the box.
  bool holds(Vec3 point) const;

 private:
  Ref<SceneObject> rider;  ///< the ball, found by its tag
  bool blowing = false;    ///< the ball was inside at the last step
};

}  // namespace pa
