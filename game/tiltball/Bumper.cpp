#include "game/tiltball/Bumper.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/scene/inspector.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"

namespace pa {

namespace {
constexpr float kSwell = 0.35f;  // the look's growth on a throw, fading over kSwellTime
constexpr float kSwellTime = 0.25f;
}  // namespace

void Bumper::inspect(Inspector& in) const {
  in.field("throws", throws);
  in.field("since", since);
}

void Bumper::before_first_frame() { rider = world().find_with_tag(tag::Player); }

void Bumper::every_step() {
  since += world().time().delta_time();
  Body* body = rider ? rider->get_component<Body>() : nullptr;
  if (!body || since < rearm) return;
  const Vec3 ball = rider->placement().position();
  const Vec3 at = placement().position();
  const Vec2 away{ball.x - at.x, ball.z - at.z};
  const float distance = away.length();
  if (distance >= reach) return;
  // A ball dead on the centre goes back the way it came: up and to the left.
  const Vec2 dir = distance > 1e-4f ? away / distance : Vec2{-0.6f, 0.8f};
  body->set_velocity({dir.x * speed, 0, dir.y * speed});
  since = 0;
  ++throws;
}

void Bumper::every_frame() {
  if (!look) return;
  const float swell = 1 + kSwell * std::max(0.0f, 1 - since / kSwellTime);
  look->placement().set_local_scale({swell, 1, swell});
}

}  // namespace pa
