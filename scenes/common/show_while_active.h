// Shows another object while this script's object is active, and hides it again after: a level
// root brings its own backdrop onto the shared camera this way.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class ShowWhileActive : public Script {
 public:
  Ref<SceneObject> shown;

  void on_enable() override {
    if (shown) shown->set_active(true);
  }
  void on_disable() override {
    if (shown) shown->set_active(false);
  }
};

}  // namespace pa
