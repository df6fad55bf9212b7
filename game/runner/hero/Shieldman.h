// The hero's raised shield: follows its mount point, kills enemies it touches and disarms
// their weapons before they reach the hero.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Collider;

class Shieldman : public Script {
 public:
  Ref<SceneObject> shieldpos;  ///< the point whose world placement the shield copies

  void inspect(Inspector& in) const override;
  void every_step() override;
  void on_trigger_entry(Collider& other) override;
};

}  // namespace pa
