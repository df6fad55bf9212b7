// How a fall into the river looks: a splash where the hero meets the water, and murk once the
// chase camera follows him down to it (the water's colour all round, near things only), so the
// screen never shows the road's asphalt from up close or the empty world below it. It only draws:
// the fall itself is the hero's and the camera's own.
#pragma once

#include "engine/core/math.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Riverlook : public Script {
 public:
  Ref<SceneObject> hero;     ///< the hero root, whose plunge makes the splash
  Ref<SceneObject> splash;   ///< a particle system burst at the water's surface
  Ref<SceneObject> bubbles;  ///< a particle system that rises about the camera under water
  float bubble_rate = 70;
  float surface = -0.55f;  ///< the water's height
  /// The camera's height over the water at which the murk begins: following the hero down, it
  /// comes this low over the road's end, whose asphalt would otherwise fill the screen.
  float murk_above = 2.6f;
  Color murk = Color::rgb8(28, 70, 110);
  /// Under water the view fades into the murk this far off.
  float murk_distance = 16;
  int splash_count = 60;

  void inspect(Inspector& in) const override;
  void after_every_frame() override;

 private:
  bool under_ = false;
  bool hero_above_ = true;
  Fog fog_above_;
  Color background_above_;
};

}  // namespace pa
