// What every pass needs to know about the camera being drawn and the scene's light and fog.
#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/render/mat4.h"
#include "engine/render/render_settings.h"

namespace pa::gles {

struct PointLightData {
  Vec3 position;
  float range = 10;
  Vec3 color;  ///< colour times intensity
};

struct ViewSetup {
  Mat4 view_projection;
  Vec3 camera_position;
  Vec3 camera_right{1, 0, 0};  ///< for facing particles to the camera
  Vec3 camera_up{0, 1, 0};
  Vec3 camera_forward{0, 0, 1};
  Vec3 ambient;                 ///< from the sky, on surfaces facing up
  Vec3 ground_ambient;          ///< from below, on surfaces facing down
  Vec3 rim;                     ///< along silhouettes; zero for none
  Vec3 sun_direction{0, 1, 0};  ///< towards the sun
  Vec3 sun_color;               ///< zero when there is no directional light
  std::array<PointLightData, 4> points{};
  int point_count = 0;
  bool fog = false;
  float fog_start = 0, fog_end = 1;
  Vec3 fog_color;
  QualityLimits quality = quality_limits(RenderQuality::high);
};

/// What a draw puts into the framebuffer: everything, or one of two layers a page stacks (the
/// scene in a canvas of its own under a see-through one holding the UI).
enum class Layers {
  all,    ///< the cameras, then the UI
  scene,  ///< the cameras only
  ui,     ///< the UI only, over a see-through clear
};

/// Draw statistics of one frame.
struct FrameStats {
  int draw_calls = 0;
  int instances = 0;  ///< meshes drawn
  int quads = 0;      ///< sprites, particles, glyphs and UI pieces
  /// The pixels the cameras were drawn at (the framebuffer's, unless scaled down).
  int scene_width = 0, scene_height = 0;
  /// An opaque UI covered the screen, so the cameras were not drawn.
  bool scene_hidden = false;
};

}  // namespace pa::gles
