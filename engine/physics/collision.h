// What the physics world reports to scripts: a new contact, and a ray cast hit.
#pragma once

#include "engine/core/math.h"

namespace pa {

class Body;
class Collider;
class Placement;
class SceneObject;

/// A new contact of two solid colliders, seen from the receiving script's side. Valid only
/// during on_collision_begin.
struct Collision {
  Collider* collider = nullptr;   ///< The other collider.
  SceneObject* object = nullptr;  ///< The other collider's object.
  Body* body = nullptr;           ///< The other collider's body, or null for a static collider.
  Placement* body_placement = nullptr;  ///< The other body's placement, or null without a body.
  Vec3 point{};                         ///< A world contact point.
  Vec3 normal{};  ///< Unit world normal pointing from the other collider towards the receiver.
  Vec3 relative_velocity{};  ///< Receiver's velocity minus the other's, before the step.

  /// The other body's placement when it has a body, else the other collider's object's.
  Placement& placement() const;
};

/// The nearest solid collider along a ray.
struct RaycastHit {
  Collider* collider = nullptr;
  Body* body = nullptr;  ///< Null when the collider is static.
  float distance = 0;    ///< From the ray origin, world units.
  Vec3 point{};
  Vec3 normal{};  ///< Unit world surface normal at the hit.

  /// The body's placement when there is a body, else the collider's object's.
  Placement& placement() const;
};

}  // namespace pa
