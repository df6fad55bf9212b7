#include "game/tiltball/Liftmover.h"

#include <cmath>

#include "engine/scene/inspector.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"
#include "game/tiltball/Standing.h"

namespace pa {

void Liftmover::inspect(Inspector& in) const {
  in.field("at_top", at_top);
  in.field("waited", waited);
}

void Liftmover::before_first_frame() { rider = world().find_with_tag(tag::Player); }

bool Liftmover::Carrying() const {
  if (!rider) return false;
  const Vec3 lift = placement().position();
  return rests_on(rider->placement().position(), lift.x, lift.z + surface, length);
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
