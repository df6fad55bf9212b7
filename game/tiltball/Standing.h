// Where the ball stands, as the level's moving and special pieces of ground see it: on a flat top
// face when it is over the face and just above it, as a ball resting on it is.
#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace pa {

/// Whether a ball centred at `ball` rests on the flat top face at height `top`, centred at x
/// `centre` and `length` wide.
inline bool rests_on(Vec3 ball, float centre, float top, float length) {
  constexpr float kStandLow = 0.2f, kStandHigh = 0.9f;  // centre above the face
  const float above = ball.z - top;
  return std::fabs(ball.x - centre) < length / 2 && above > kStandLow && above < kStandHigh;
}

}  // namespace pa
