// Drives its object forward (traffic ahead of the hero) once the hero is near behind it.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Gofront : public Script {
 public:
  /// Driving speed in units per second, and the gap to the hero under which it drives.
  static constexpr float kSpeed = 7;
  static constexpr float kStartGap = 50;

  void inspect(Inspector& in) const override;
  void before_first_frame() override;
  void every_frame() override;

 private:
  Ref<SceneObject> playermain;
};

}  // namespace pa
