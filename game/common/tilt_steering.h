// The sideways tilt both tilt games steer by (the runner's hero and the tilt ball): the
// device's x acceleration measured from the pose the player calibrated as level, times the
// chosen sensitivity. With nothing stored it is the raw x acceleration.
#pragma once

#include "engine/core/math.h"

namespace pa {

inline constexpr float kTiltSensitivityDefault = 1;
inline constexpr float kTiltSensitivityMin = 0.5f;
inline constexpr float kTiltSensitivityMax = 2;

/// The stored sensitivity, clamped to its range; missing or unusable reads as the default.
float stored_tilt_sensitivity();
/// The stored level pose's sideways g (0 when none was calibrated).
float stored_tilt_zero();
/// The tilt to steer by for this acceleration (in g).
float steering_tilt(Vec3 acceleration);

}  // namespace pa
