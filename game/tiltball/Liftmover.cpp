#include "game/tiltball/Liftmover.h"

#include <cmath>

#include "engine/scene/inspector.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"

namespace pa {

namespace {
/// A ball this far above the top face (centre to face) stands on it.
constexpr float kStandLow = 0.2f, kStandHigh = 0.9f;
}  // namespace

void Liftmover::inspect(Inspector& in) const {
  in.field("at_top", at_top);
  in.field("waited", waited);
}

void Liftmover::before_first_frame() { rider = world().find_with_tag(tag::Player); }

bool Liftmover::Carrying() const {
  if (!rider) return false;
  const Vec3 ball = rider->placement().position();
  const Vec3 lift = placement().position();
  const float above = ball.z - (lift.z + surface);
  return std::fabs(ball.x - lift.x) < length / 2 && above > kStandLow && above < kStandHigh;
}

void Liftmover::every_step() {
  const float dt = world().time().delta_time();
  Vec3 p = placement().position();
  if (p.z == (at_top ? top : bottom)) {
    // Waiting at an end: at the bottom for the ball to get on, at the top for it to get off.
    waited = Carrying() != at_top ? waited + dt : 0;
    if (waited < rest) return;
    waited = 0;
    at_top = !at_top;
  }
  const float target = at_top ? top : bottom;
  const float move = speed * dt;
  if (std::fabs(target - p.z) <= move) {
    p.z = target;
  } else {
    p.z += target > p.z ? move : -move;
  }
  placement().set_position(p);
}

}  // namespace pa
