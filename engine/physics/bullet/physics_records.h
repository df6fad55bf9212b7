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
#include "engine/scene/placement.h"

namespace pa {

struct BodyRecord;
struct ColliderRecord;

/// The records a sync must look at: those whose placement moved or whose collider changed
/// since the last one (each at most once), and the lone objects whose box must be taken again.
struct DirtyRecords {
  std::vector<ColliderRecord*> records;
  std::vector<ColliderRecord*> boxes;
  void mark(ColliderRecord& rec);
  void mark_box(ColliderRecord& rec);
};

/// Which kind of Bullet object a collision object's user pointer leads to.
enum class ObjectKind : int { collider = 1, body = 2 };

/// Broadphase groups: static colliders never pair with each other.
inline constexpr int kStaticGroup = 1;
inline constexpr int kMovingGroup = 2;

struct ColliderRecord : PlacementWatcher {
  /// Out of the simulation, on a collision object of its own, or a child of its body's shape.
  enum class Mode : uint8_t { out, alone, in_body };

  explicit ColliderRecord(DirtyRecords& dirty) : dirty_(dirty) {}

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
  bool queued = false;           ///< On the dirty list.
  bool box_queued = false;       ///< On the list of boxes to take again.
  /// Alone, its last move a turn about its centre: its box is the one of every turn.
  bool turning = false;
  bool turning_box = false;  ///< The broadphase holds that box for where it stands now.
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
  /// In the world while alone; kept, out of it, for the next entry.
  std::unique_ptr<btCollisionObject> object;
  /// World pose (alone) or body-local pose (in body, from the object's origin).
  btTransform transform = btTransform::getIdentity();

  /// Puts the record on the dirty list (its collider changed).
  void mark_dirty() { dirty_.mark(*this); }

 private:
  void placement_moved() override { dirty_.mark(*this); }
  DirtyRecords& dirty_;
};

inline void DirtyRecords::mark(ColliderRecord& rec) {
  if (rec.queued) return;
  rec.queued = true;
  records.push_back(&rec);
}

inline void DirtyRecords::mark_box(ColliderRecord& rec) {
  if (rec.box_queued) return;
  rec.box_queued = true;
  boxes.push_back(&rec);
}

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
