// The simulated tilt of a desktop (window or browser): held steering keys or a controller stick
// lean a virtual phone sideways, smoothly, the way a player's hands would.
#pragma once

#include "engine/core/math.h"

namespace pa {

class SimulatedTilt {
 public:
  /// Sideways acceleration in g at full lean: clearly past a 0.1 g steering threshold, yet
  /// gentle enough for a rolling-ball game.
  static constexpr float kFullLean = 0.5f;
  /// Seconds the lean takes to cover about two thirds of the way to its target.
  static constexpr float kSmoothing = 0.08f;

  /// Which keys are held now: left leans towards -x, right towards +x, both cancel.
  void set_keys(bool left, bool right) { keys_ = (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f); }
  /// A controller stick's sideways deflection in [-1, 1]; small deflections count as rest.
  void set_stick(float deflection);
  /// Advances the smoothing by `dt` real seconds.
  void advance(float dt);
  /// The acceleration a phone would report: (0, -1, 0) upright at rest, magnitude 1 g.
  Vec3 acceleration() const;
  /// True while any key or stick asks for a lean, or the lean has not settled back yet.
  bool active() const;

 private:
  float keys_ = 0;
  float stick_ = 0;
  float lean_ = 0;  ///< in [-1, 1]
};

}  // namespace pa
