#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/bullet/physics_records.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/inspector.h"

namespace pa {
namespace {

// Below this a shape is too thin for the collision maths; bad sizes are raised to it.
constexpr float kMinExtent = 1e-3f;

float corrected(const Collider& c, float value, std::string_view what) {
  if (value >= kMinExtent && std::isfinite(value)) return value;
  // A negative size keeps its magnitude: -2 becomes 2, 0 becomes 0.001, and NaN or infinity
  // becomes 1.
  float fixed = std::isfinite(value) ? std::max(std::fabs(value), kMinExtent) : 1.0f;
  log::warning("physics", c.object().path() + ": collider " + std::string(what) + " " +
                              std::to_string(value) + " is not usable; using " +
                              std::to_string(fixed));
  return fixed;
}

}  // namespace

void Collider::changed() {
  ++revision_;
  if (record_) {
    record_->settings_changed = true;
    record_->mark_dirty();
  }
}

void Collider::set_trigger(bool trigger) {
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  changed();
}

void Collider::set_center(Vec3 center) {
  if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) {
    log::warning("physics", object().path() + ": ignoring a collider centre that is not finite");
    return;
  }
  center_ = center;
  // Needed although the shape has no centre: re-entering the simulation is what takes the pose
  // again when the placement itself has not moved.
  changed();
}

Body* Collider::attached_body() const {
  for (const Placement* p = &placement(); p; p = p->parent()) {
    Body* body = p->object().get_component<Body>();
    // A disabled body does not end the search; the next ancestor's body gets the collider.
    if (body && body->active_and_enabled()) return body;
  }
  return nullptr;
}

void Collider::inspect(Inspector& in) const {
  in.field("isTrigger", trigger_);
  in.field("center", center_);
}

void Collider::on_attach() { world().ensure_service<PhysicsWorld>().add_collider(*this); }

void Collider::on_detach() {
  if (auto* physics = world().service<PhysicsWorld>()) physics->remove_collider(*this);
}

void Collider::on_activation_changed(bool now_active) {
  if (auto* physics = world().service<PhysicsWorld>()) {
    physics->collider_activation_changed(*this, now_active);
  }
}

void BoxCollider::set_size(Vec3 size) {
  // Edges are corrected one by one, so (2, 0, -3) becomes (2, 0.001, 3) with two warnings.
  size_ = {corrected(*this, size.x, "size x"), corrected(*this, size.y, "size y"),
           corrected(*this, size.z, "size z")};
  changed();
}

ColliderShape BoxCollider::shape() const {
  return {.kind = ColliderShape::Kind::box, .size = size_};
}

void SphereCollider::set_radius(float radius) {
  radius_ = corrected(*this, radius, "radius");
  changed();
}

ColliderShape SphereCollider::shape() const {
  return {.kind = ColliderShape::Kind::sphere, .radius = radius_};
}

}  // namespace pa
