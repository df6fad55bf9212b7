// Scene-wide render settings: ambient light, fog and the clear colour.
#pragma once

#include "engine/core/math.h"

namespace pa {

struct Fog {
  bool enabled = false;
  Color color = Color::rgb8(128, 128, 128);
  /// Linear fog from `start` (none) to `end` (full), in world units from the camera.
  float start = 0;
  float end = 300;
};

struct RenderSettings {
  /// Light every lit surface gets regardless of the lights.
  Color ambient = Color::rgb8(54, 58, 66);
  Fog fog;
  /// The screen's colour where no camera clears it.
  Color clear_color = Color::black();
};

}  // namespace pa
