// The ride's scenery as it goes on: open fields at the start, hills on the horizon, then woods,
// and dusk by the half minute — sky, fog, sun and ambient blend from one mood to the next by the
// hero's distance, and the far hills and woods rise on the horizon beside the road and keep
// pace with him. It only draws: what stands on the road is the furnishing's, untouched.
#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Camera;
class Light;

class Scenery : public Script {
 public:
  struct Mood {
    float from;  ///< hero distance (world z) from which this mood holds
    Color sky, ambient, ground, sun;
    float sun_intensity;
  };
  static constexpr float kBlend = 80;  ///< units of road over which one mood turns into the next

  Ref<SceneObject> hero;
  Ref<SceneObject> sun;         ///< carries the scene's Light
  Ref<SceneObject> hills;       ///< far hills, risen from `hills_from` on
  Ref<SceneObject> woods;       ///< far woods, risen from `woods_from` on
  Ref<SceneObject> cameras[2];  ///< whose background is the sky
  float hills_from = 250, woods_from = 480;
  /// How far ahead of the hero the horizon pieces stand.
  float horizon_ahead = 150;
  std::array<Mood, 4> moods{};

  void inspect(Inspector& in) const override;
  void after_every_frame() override;

  /// The mood at a distance: the one reached, blended into the next over kBlend.
  Mood mood_at(float z) const;

 private:
  float shown_ = -1;  ///< the distance last drawn for, so a still hero costs one comparison
};

}  // namespace pa
