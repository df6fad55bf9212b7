// A scene's own gravity: set while the script's object is active, the world's previous gravity
// back once it is not, so scenes built for the usual downward pull are not affected.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/script.h"

namespace pa {

class SceneGravity : public Script {
 public:
  Vec3 gravity{0, -9.81f, 0};

  void on_enable() override;
  void on_disable() override;

 private:
  Vec3 previous_{0, -9.81f, 0};
  bool applied_ = false;
};

}  // namespace pa
