// The physics world's per-collider and per-body state: what has been handed to Bullet, so each
// step can tell what changed in the scene since.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace pa {

struct BodyRecord;

/// Which kind of Bullet object a collision object's user pointer leads to.
enum class ObjectKind : int { collider = 1, body = 2 };

/// Broadphase groups: static colliders never pair with each other.
inline constexpr int kStaticGroup = 1;
inline constexpr int kMovingGroup = 2;

struct ColliderRecord {
  /// Out of the simulation, on a collision object of its own, or a child of its body's shape.
  enum class Mode : uint8_t { out, alone, in_body };

  Collider* collider = nullptr;
  const Placement* placement = nullptr;  ///< The collider's, kept for the per-step checks.
  uint32_t serial = 0;                   ///< Creation order; names the collider in contact pairs.
  Mode mode = Mode::out;
  BodyRecord* owner = nullptr;  ///< The body it moves with (alone triggers of a body too).
  bool trigger = false;
  bool left = false;     ///< Left the simulation since the last sync: any overlap ends.
  bool active = false;   ///< The collider's active_and_enabled(), as its activation reports it
  bool watched = false;  ///< On the physics world's list of records a sync looks at.
  bool settings_changed = true;  ///< A setting of the collider changed since the last look.
  uint32_t revision = 0;
  Vec3 scale{};
  // The body found up the parent chain, valid while both versions stay as they were.
  Body* found_body = nullptr;
  uint64_t found_hierarchy_version = 0;
  uint64_t found_body_version = 0;
  /// The placement's world version when `transform` was last taken from it.
  uint32_t pose_version = 0;
  /// The placement's world version when a sync last looked the collider over.
  uint32_t checked_version = 0;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  ///< Alone only.
  /// World pose (alone) or body-local pose (in body, from the object's origin).
  btTransform transform = btTransform::getIdentity();
};

struct BodyRecord {
  Body* body = nullptr;
  uint32_t serial = 0;
  bool in_world = false;
  bool dirty = true;  ///< Solid children or kinematic switch changed: rebuild the shape.
  bool kinematic = false;
  float mass = 0;
  std::vector<ColliderRecord*> solids;  ///< In compound child order.
  /// Body-local centre of mass (the solids' volume centroid, fixed when the shape is built);
  /// Bullet's body frame sits there, the placement at the object's origin.
  btVector3 center_of_mass{0, 0, 0};
  /// The solids' shape; null when a lone collider's own shape serves as the body's.
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> rigid;
  // The placement as last written after a step; a difference means a script moved it.
  Vec3 written_position{};
  Quat written_rotation{};
  Vec3 velocity_before{};  ///< Linear velocity going into the current step.
};

}  // namespace pa
