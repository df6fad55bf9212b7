// The level camera: after every frame it sits at its target plus an offset, until told to stop.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Follow_Targetmy : public Script {
 public:
  Ref<SceneObject> target;
  Vec3 offset{0, 7.5f, 0};

  const OperationList& operations() const override;
  void inspect(Inspector& in) const override;
  void after_every_frame() override;

  void Start_follow() { canfollow = true; }
  void Stop_follow() { canfollow = false; }

 private:
  bool canfollow = true;
};

}  // namespace pa
