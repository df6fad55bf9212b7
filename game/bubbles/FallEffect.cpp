/*
 * Moves an object along a ballistic path. Launch speed, angle and gravity become vectors once,
 * before the first frame, so later changes to those fields have no effect; the limits are read
 * anew each frame.
 */
#include "game/bubbles/FallEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/inspector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/bubbles/ExtensionMethods.h"
#include "game/bubbles/G.h"

namespace pa {

void FallEffect::before_first_frame() {
  _trans = &placement();
  const float angle = initialAngle * kDegToRad;
  _velocity = {initialVelocity * std::cos(angle), initialVelocity * std::sin(angle)};
  _gravity = {0, -gravity};
}

void FallEffect::every_frame() {
  const float dt = world().time().delta_time();
  // The velocity from before this frame's gravity is needed here, so it is updated after the move;
  // the half-gravity term makes the step exact at any frame rate.
  const Vec2 d = _velocity * dt + ((_gravity * 0.5f) * dt) * dt;
  ExtensionMethods::MoveBy(*_trans, d);
  _velocity += _gravity * dt;
  const float x = _trans->position().x;
  // The sign test leaves an object that is already heading back inside alone.
  if ((x < leftLimit && _velocity.x < 0) || (x > rightLimit && _velocity.x > 0)) {
    ExtensionMethods::SetX(*_trans, std::clamp(x, leftLimit, rightLimit));
    _velocity.x *= -0.5f;
  }
  if (_trans->position().y <= lowerLimit) world().destroy(object());
}

void FallEffect::inspect(Inspector& in) const {
  in.field("gravity", gravity);
  in.field("initialVelocity", initialVelocity);
  in.field("initialAngle", initialAngle);
  in.field("lowerLimit", lowerLimit);
  in.field("leftLimit", leftLimit);
  in.field("rightLimit", rightLimit);
  in.field("_velocity", _velocity);
}

}  // namespace pa
