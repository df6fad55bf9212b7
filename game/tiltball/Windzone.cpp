#include "game/tiltball/Windzone.h"

#include <cmath>

#include "engine/physics/body.h"
#include "engine/scene/inspector.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"

namespace pa {

namespace {
constexpr float kStreakSpeed = 0.6f;  // a streak's speed for each unit of push
}  // namespace

void Windzone::inspect(Inspector& in) const {
  in.field("push", push);
  in.field("blowing", blowing);
}

void Windzone::before_first_frame() { rider = world().find_with_tag(tag::Player); }

bool Windzone::holds(Vec3 point) const {
  const Vec3 at = placement().position();
  return std::fabs(point.x - at.x) < size.x / 2 && std::fabs(point.z - at.z) < size.y / 2;
}

void Windzone::every_step() {
  Body* body = rider ? rider->get_component<Body>() : nullptr;
  blowing = body && holds(rider->placement().position());
  if (blowing) body->add_force({push.x, 0, push.y}, ForceMode::acceleration);
}

void Windzone::every_frame() {
  const float dt = world().time().delta_time();
  const Vec2 half = size / 2;
  for (const Ref<SceneObject>& streak : streaks) {
    if (!streak) continue;
    Placement& p = streak->placement();
    Vec3 local = p.local_position();
    local.x += push.x * kStreakSpeed * dt;
    local.z += push.y * kStreakSpeed * dt;
    // Out of one side, in at the other.
    if (local.x > half.x) local.x -= size.x;
    if (local.x < -half.x) local.x += size.x;
    if (local.z > half.y) local.z -= size.y;
    if (local.z < -half.y) local.z += size.y;
    p.set_local_position(local);
  }
}

}  // namespace pa
