/*
 * Checks and stores what scripts ask of a body without calling Bullet; the physics world reads the
 * fields at its next step. Bad values are refused with a warning and the old ones stay. The step
 * clears the pending acceleration and the velocity flags once it has run through them.
 */
#include "engine/physics/body.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/inspector.h"

namespace pa {
namespace {

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void warn(const Body& body, std::string_view what) {
  log::warning("physics", body.object().path() + ": " + std::string(what));
}

}  // namespace

void Body::set_mass(float mass) {
  // Written as a negation so that NaN, which fails every comparison, is refused too; add_force
  // divides by this mass.
  if (!(mass > 0) || !std::isfinite(mass)) {
    warn(*this, "mass must be positive; keeping " + std::to_string(mass_));
    return;
  }
  mass_ = mass;
}

void Body::set_drag(float drag) {
  if (!(drag >= 0) || !std::isfinite(drag)) {
    warn(*this, "drag must be zero or more; keeping " + std::to_string(drag_));
    return;
  }
  drag_ = drag;
}

void Body::set_angular_drag(float drag) {
  if (!(drag >= 0) || !std::isfinite(drag)) {
    warn(*this, "angular drag must be zero or more; keeping " + std::to_string(angular_drag_));
    return;
  }
  angular_drag_ = drag;
}

void Body::set_velocity(Vec3 velocity) {
  if (!finite(velocity)) {
    warn(*this, "ignoring a velocity that is not finite");
    return;
  }
  velocity_ = velocity;
  // Makes the next step start from velocity_ instead of Bullet's own value; without the flag,
  // write_back would overwrite the new velocity unused.
  velocity_set_ = true;
}

void Body::set_angular_velocity(Vec3 velocity) {
  if (!finite(velocity)) {
    warn(*this, "ignoring an angular velocity that is not finite");
    return;
  }
  angular_velocity_ = velocity;
  angular_velocity_set_ = true;
}

void Body::add_force(Vec3 force, ForceMode mode) {
  if (!finite(force)) {
    warn(*this, "ignoring a force that is not finite");
    return;
  }
  if (kinematic_) return;
  switch (mode) {
    case ForceMode::force:
      // Forces add up until the step, each with the mass at its call: 10 on a mass of 2 adds 5,
      // which a 0.02 s step turns into 0.1 of velocity.
      pending_acceleration_ += force / mass_;
      break;
    case ForceMode::acceleration:
      pending_acceleration_ += force;
      break;
    case ForceMode::impulse:
      // velocity_ changes at once, so a second impulse before the step builds on the first.
      set_velocity(velocity_ + force / mass_);
      break;
    case ForceMode::velocity_change:
      set_velocity(velocity_ + force);
      break;
  }
}

void Body::inspect(Inspector& in) const {
  in.field("velocity", velocity_);
  in.field("angularVelocity", angular_velocity_);
  in.field("isKinematic", kinematic_);
}

void Body::on_attach() { world().ensure_service<PhysicsWorld>().add_body(*this); }

void Body::on_detach() {
  if (auto* physics = world().service<PhysicsWorld>()) physics->remove_body(*this);
}

// The new state is not passed on, since sync_body asks the body itself.
void Body::on_activation_changed(bool) {
  if (auto* physics = world().service<PhysicsWorld>()) physics->body_activation_changed();
}

}  // namespace pa
