#include "game/tiltball/Conveyor.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/scene/inspector.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"
#include "game/tiltball/Standing.h"

namespace pa {

void Conveyor::inspect(Inspector& in) const {
  in.field("speed", speed);
  in.field("carrying", carrying);
}

void Conveyor::before_first_frame() { rider = world().find_with_tag(tag::Player); }

void Conveyor::every_step() {
  Body* body = rider ? rider->get_component<Body>() : nullptr;
  const Vec3 at = placement().position();
  carrying = body && rests_on(rider->placement().position(), at.x, at.z + surface, length);
  if (!carrying) return;
  const float share = std::min(1.0f, grip * world().time().delta_time());
  body->add_force({(speed - body->velocity().x) * share, 0, 0}, ForceMode::velocity_change);
}

}  // namespace pa
