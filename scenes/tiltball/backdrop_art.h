// The painted skies behind the tilt-ball levels, one per look, in two layers: the sky with a far
// skyline in its haze, and a nearer skyline in front of it that drifts faster as the camera
// moves (`Parallax`), so the backdrop has depth. Every edge is smoothed over a pixel, and both
// skylines repeat seamlessly across.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/handle.h"
#include "engine/scene/script.h"
#include "scenes/tiltball/level_data.h"

namespace pa::tiltball {

namespace art {
/// The sky and the far skyline of a look, opaque.
TexturePtr far_sky(Look look);
/// The near skyline of a look, clear above it.
TexturePtr near_skyline(Look look);
}  // namespace art

/// Slides its quad's texture across by the camera's x, `rate` of a texture width per world
/// unit: the nearer a layer, the higher its rate.
class Parallax : public Script {
 public:
  Ref<Camera> camera;
  float rate = 0.004f;

  void every_frame() override;
};

}  // namespace pa::tiltball
