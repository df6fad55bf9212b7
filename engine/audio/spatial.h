// The 3D sound model: distance roll-off, stereo balance and the Doppler shift.
#pragma once

#include "engine/core/math.h"

namespace pa {

/// Speed of sound in world units per second, for the Doppler shift.
inline constexpr float kSpeedOfSound = 343.0f;

/// Logarithmic (inverse-distance) roll-off clamped to [min_distance, max_distance]: 1 within
/// min_distance, min_distance / distance between, and min_distance / max_distance from
/// max_distance on (the gain holds there, it does not fall to silence).
float rolloff_gain(float distance, float min_distance, float max_distance);

/// Per-channel gains for a source at `offset` from the listener (in world space) whose right
/// axis is `listener_right`: both 1 straight ahead, behind or on top; the far channel drops
/// towards 1 - kPanWidth as the source moves to one side.
struct StereoGains {
  float left = 1, right = 1;
};
inline constexpr float kPanWidth = 0.7f;
StereoGains stereo_balance(Vec3 offset, Vec3 listener_right);

/// Pitch factor of the Doppler shift for a source at `offset` from the listener, with the
/// velocities of both and `doppler_level` scaling the effect (0 = none). Limited to [0.5, 2].
float doppler_factor(Vec3 offset, Vec3 source_velocity, Vec3 listener_velocity,
                     float doppler_level);

}  // namespace pa
