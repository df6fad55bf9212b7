// The physics world service: keeps Bullet in step with the scene, advances it one fixed step
// at a time and hands the contacts and trigger overlaps it found to the scripts.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/service.h"
#include "engine/scene/world.h"

namespace pa {

class PhysicsWorld : public Service {
 public:
  static constexpr ServiceOrder kOrder = ServiceOrder::physics;
  PhysicsWorld();
  ~PhysicsWorld() override;

  /// Moves Bullet's objects to their placements, steps `step` seconds once, writes dynamic
  /// bodies back to their placements, then sends collision begins and trigger entries.
  void on_step(float step) override;
  /// Nearest solid (non-trigger) collider hit within `max_distance` along `direction` (any
  /// length but zero), with placements as they are now; false when nothing is hit.
  bool raycast(Vec3 origin, Vec3 direction, float max_distance, RaycastHit& hit);
  /// World gravity in units/s²; (0, -9.81, 0) unless changed.
  Vec3 gravity() const;
  void set_gravity(Vec3 gravity);

  struct Impl;

 private:
  friend class Collider;
  friend class Body;
  void add_collider(Collider& collider);
  void remove_collider(Collider& collider);
  /// The collider left the simulation (disabled or deactivated): its overlaps end.
  void collider_activation_changed(Collider& collider, bool now_active);
  void add_body(Body& body);
  void remove_body(Body& body);
  void body_activation_changed();

  std::unique_ptr<Impl> impl_;
};

/// The current world's physics, created on first use.
inline PhysicsWorld& physics() { return world().ensure_service<PhysicsWorld>(); }

}  // namespace pa
