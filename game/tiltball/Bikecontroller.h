// Keeps a bike's two wheels, its first two children (rear, then front), for scene animations.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Bikecontroller : public Script {
 public:
  void inspect(Inspector& in) const override;
  void before_first_frame() override;

 private:
  Ref<SceneObject> rearWheel, frontWheel;
};

}  // namespace pa
