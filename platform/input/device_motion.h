// A motion sensor's reading turned into the engine's acceleration: the sensor reports along the
// device's own axes, the game wants them along the screen as the player holds it.
#pragma once

#include "engine/core/math.h"

namespace pa {

/// Standard gravity, m/s².
inline constexpr float kStandardGravity = 9.80665f;

/// The acceleration in g along the screen's axes (x right, y up, z out of the screen), upright
/// at rest (0, -1, 0), from a reading of acceleration including gravity in m/s² along the
/// device's natural axes (upright at rest: +y, the reaction to gravity), with the screen turned
/// `screen_angle` degrees (0, 90, 180, 270) from the device's natural orientation. Other
/// angles are rounded to the nearest quarter turn.
Vec3 screen_acceleration(Vec3 device_ms2, int screen_angle);

}  // namespace pa
