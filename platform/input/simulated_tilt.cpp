/*
 * Imitates a tilted device from keys and a stick: their clamped sum is the target the lean eases
 * towards, read out as a pull of length 1.
 */
#include "platform/input/simulated_tilt.h"

#include <algorithm>
#include <cmath>

namespace pa {
namespace {
constexpr float kStickDeadZone = 0.15f;
constexpr float kSettled = 1e-3f;
}  // namespace

void SimulatedTilt::set_stick(float deflection) {
  float magnitude = std::fabs(deflection);
  if (magnitude < kStickDeadZone) {
    stick_ = 0;
    return;
  }
  // Rescale past the dead zone so the lean starts from zero instead of jumping.
  float scaled = std::min(1.0f, (magnitude - kStickDeadZone) / (1.0f - kStickDeadZone));
  // A deflection of -0.575 gives (0.575 - 0.15) / 0.85 = 0.5, so -0.5.
  stick_ = std::copysign(scaled, deflection);
}

void SimulatedTilt::advance(float dt) {
  float target = std::clamp(keys_ + stick_, -1.0f, 1.0f);
  // With exponential easing, two half steps move as far as one whole.
  float blend = 1.0f - std::exp(-std::max(dt, 0.0f) / kSmoothing);
  lean_ += (target - lean_) * blend;
  // Easing only nears zero; the snap lets active() turn false.
  if (target == 0 && std::fabs(lean_) < kSettled) lean_ = 0;
}

Vec3 SimulatedTilt::acceleration() const {
  float x = lean_ * kFullLean;
  return {x, -std::sqrt(1.0f - x * x), 0};
}

bool SimulatedTilt::active() const { return keys_ != 0 || stick_ != 0 || lean_ != 0; }

}  // namespace pa
