// The chase camera: trails its target at a set distance and height, turning and climbing with
// damping, and always faces the look-at point.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class csSmoothFollow : public Script {
 public:
  Ref<SceneObject> target;      ///< what the camera follows; none: the camera stays put
  Ref<SceneObject> lookingat;   ///< what the camera faces after each move
  float TargetDistance = 0.6f;  ///< units behind the target
  float height = 5;             ///< units above the target
  float heightDamping = 2;      ///< per second
  float rotationDamping = 3;    ///< per second

  void inspect(Inspector& in) const override;
  void before_first_frame() override;
  void every_frame() override;

 private:
  float m_Distance = 0.6f;
};

}  // namespace pa
