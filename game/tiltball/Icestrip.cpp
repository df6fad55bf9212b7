#include "game/tiltball/Icestrip.h"

#include <cmath>

#include "engine/physics/body.h"
#include "engine/scene/inspector.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"
#include "game/tiltball/Standing.h"

namespace pa {

namespace {
/// The ball is off the strip once it is past an end or this far above the top face.
constexpr float kClear = 1.5f;
}  // namespace

void Icestrip::inspect(Inspector& in) const {
  in.field("gliding", gliding);
  in.field("rider_drag", rider_drag);
}

void Icestrip::before_first_frame() { rider = world().find_with_tag(tag::Player); }

void Icestrip::every_step() {
  Body* body = rider ? rider->get_component<Body>() : nullptr;
  if (!body) return;
  const Vec3 ball = rider->placement().position();
  const Vec3 at = placement().position();
  const float top = at.z + surface;
  if (!gliding && rests_on(ball, at.x, top, length)) {
    gliding = true;
    rider_drag = body->drag();
    body->set_drag(drag);
  } else if (gliding &&
             (std::fabs(ball.x - at.x) >= length / 2 || ball.z - top > kClear || ball.z < top)) {
    gliding = false;
    body->set_drag(rider_drag);
  }
}

}  // namespace pa
