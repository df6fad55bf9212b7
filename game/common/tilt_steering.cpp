#include "game/common/tilt_steering.h"

#include <algorithm>
#include <cmath>

#include "engine/prefs/preference_store.h"
#include "game/common/vocabulary.h"

namespace pa {

float stored_tilt_sensitivity() {
  if (!prefs().has_key(key::tiltsensitivity)) return kTiltSensitivityDefault;
  const float s = prefs().get_float(key::tiltsensitivity);
  if (!std::isfinite(s) || s <= 0) return kTiltSensitivityDefault;
  return std::clamp(s, kTiltSensitivityMin, kTiltSensitivityMax);
}

float stored_tilt_zero() {
  const float zero = prefs().get_float(key::tiltzero);
  // A level pose beyond a full g on the side is no pose a phone can be held in.
  return std::isfinite(zero) ? std::clamp(zero, -1.0f, 1.0f) : 0.0f;
}

float steering_tilt(Vec3 acceleration) {
  return (acceleration.x - stored_tilt_zero()) * stored_tilt_sensitivity();
}

}  // namespace pa
