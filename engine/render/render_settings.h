// Scene-wide render settings: the ambient light of sky and ground, the rim, fog, the clear
// colour and the quality level the drawing keeps to.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace pa {

struct Fog {
  bool enabled = false;
  Color color = Color::rgb8(128, 128, 128);
  /// Linear fog from `start` (none) to `end` (full), in world units from the camera.
  float start = 0;
  float end = 300;
};

/// How much the drawing may spend; lower levels drop the costliest touches first.
enum class RenderQuality { low, medium, high };

/// What each level allows.
struct QualityLimits {
  /// Particles drawn per effect at most (the simulation keeps every one).
  int particles_per_effect;
  /// A particle is drawn at most this fraction of the view's height across.
  float particle_screen_fraction;
  /// Rim light on the lit meshes.
  bool rim;
};

constexpr QualityLimits quality_limits(RenderQuality q) {
  switch (q) {
    case RenderQuality::low:
      return {24, 0.05f, false};
    case RenderQuality::medium:
      return {64, 0.08f, true};
    case RenderQuality::high:
      break;
  }
  return {160, 0.1f, true};
}

struct RenderSettings {
  /// Light every lit surface gets from the sky above, whatever the lights.
  Color ambient = Color::rgb8(54, 58, 66);
  /// Light from below (the ground's bounce); surfaces facing down get this, those facing up
  /// `ambient`, the ones between a blend. The same as `ambient` when unset.
  std::optional<Color> ground_ambient;
  /// Light along the silhouettes of upright surfaces (times the surface colour), which parts
  /// figures from what is behind them. Black for none.
  Color rim = Color::black();
  Fog fog;
  /// The screen's colour where no camera clears it.
  Color clear_color = Color::black();
  /// The level drawn now; lowered by the renderer on a device too slow for it while
  /// `adaptive_quality` is on.
  RenderQuality quality = RenderQuality::high;
  bool adaptive_quality = true;
};

}  // namespace pa
