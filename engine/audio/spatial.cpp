/*
 * Computes gain, balance and pitch factors from positions and velocities alone, with no state kept
 * between calls.
 */
#include "engine/audio/spatial.h"

#include <algorithm>

namespace pa {

float rolloff_gain(float distance, float min_distance, float max_distance) {
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires. With limits 1 and 500, distance 4 gives 0.25.
  float d = std::clamp(distance, min_distance, std::max(min_distance, max_distance));
  return d > 0 ? min_distance / d : 1.0f;
}

StereoGains stereo_balance(Vec3 offset, Vec3 listener_right) {
  float pan = Vec3::dot(offset.normalized(), listener_right.normalized()) * kPanWidth;
  return {1.0f - std::max(0.0f, pan), 1.0f - std::max(0.0f, -pan)};
}

float doppler_factor(Vec3 offset, Vec3 source_velocity, Vec3 listener_velocity,
                     float doppler_level) {
  if (doppler_level <= 0) return 1.0f;
  Vec3 to_listener = (-offset).normalized();
  if (to_listener == Vec3{}) return 1.0f;
  // Speeds along the line between them, each kept well below the speed of sound.
  constexpr float kLimit = 0.5f * kSpeedOfSound;
  float source_closing =
      std::clamp(Vec3::dot(source_velocity, to_listener) * doppler_level, -kLimit, kLimit);
  float listener_closing =
      std::clamp(-Vec3::dot(listener_velocity, to_listener) * doppler_level, -kLimit, kLimit);
  // The limits keep the divisor at 171.5 or more. A source approaching a still listener at 34.3
  // gives 343 / 308.7, about 1.11.
  float f = (kSpeedOfSound + listener_closing) / (kSpeedOfSound - source_closing);
  return std::clamp(f, 0.5f, 2.0f);
}

}  // namespace pa
