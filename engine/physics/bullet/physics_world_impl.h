// The physics world's insides: the Bullet world, the records of what was handed to it, and
// the three phases of a step (sync, simulate, report).
#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet/physics_records.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/handle.h"

namespace pa {

/// Bullet's tree broadphase, but the box of whatever a kinematic body carries (a rider and
/// what it holds) reaches a few units ahead along its motion, so a steady ride leaves the box,
/// and is re-inserted and tested against the trees again, every few steps instead of every step.
struct LookAheadBroadphase : btDbvtBroadphase {
  /// How far ahead, along the box's largest axis. Further pairs more objects early than it saves.
  static constexpr float kLookAhead = 3;
  /// Sets Bullet's velocity prediction for the object whose box is handed over next.
  void look_ahead_for(const btCollisionObject& object);
};

/// Bullet's world, opened up enough to tell its look-ahead (predictive) contacts from real ones.
class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  DynamicsWorld(btCollisionDispatcher* dispatcher, LookAheadBroadphase* broadphase,
                btConstraintSolver* solver, btCollisionConfiguration* config)
      : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), broadphase_(*broadphase) {}
  /// Bullet's own pass, but a collider standing alone whose pose and shape have not changed
  /// since its box was taken is passed over: the broadphase then moves the box to its fixed
  /// tree, which only boxes that move are tested against. It looks only at `candidates` (the
  /// bodies and the lone objects the sync touched, in Bullet's order), not at every object.
  void updateAabbs() override;
  std::vector<btCollisionObject*> candidates;
  bool all_candidates = true;
  bool is_predictive(const btPersistentManifold* manifold) const {
    return m_predictiveManifolds.findLinearSearch(const_cast<btPersistentManifold*>(manifold)) <
           m_predictiveManifolds.size();
  }

 private:
  void update_box(btCollisionObject* object);
  void update_turning_box(btCollisionObject& object);
  LookAheadBroadphase& broadphase_;
};

/// Pairs objects only when at least one side moves and the two sides are not one body.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

/// The narrow phase of a pair, passed over for two objects neither of which moves by the
/// solver (static, kinematic) when neither has been placed or reshaped since the pair's last
/// test: its contacts would be found again as they stand.
void near_phase(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                const btDispatcherInfo& info);

/// An event found in a step, kept until the step is over; Refs so destroyed targets drop out.
struct PendingEvent {
  bool trigger = false;
  Ref<Collider> a, b;
  Vec3 point{};
  Vec3 normal{};  ///< From b towards a.
  Vec3 velocity_a{}, velocity_b{};
};

struct PhysicsWorld::Impl {
  Impl();
  ~Impl();

  /// Brings Bullet's objects in line with the scene: membership, shapes, poses. Bounding boxes
  /// are left to Bullet's own pass at the start of a step, so each object's is found once.
  void sync_placements();
  /// Takes velocities, forces and drag set by scripts into the bodies for a step of `dt`.
  void apply_motion(float dt);
  /// Copies dynamic bodies' poses to their placements and all bodies' velocities back.
  void write_back();
  /// Finds the pairs that started touching in this step and queues their events.
  void collect_events();
  /// Sends the queued events to the scripts.
  void dispatch_events();

  void watch(ColliderRecord& rec);
  /// A full look at every watched record: after a change of bodies or of the hierarchy.
  void sync_all();
  /// The bodies a sync looks at: the ones switched on or still in the simulation. Any change
  /// of bodies (one added, removed, switched on or off) or of the hierarchy finds them again.
  void find_live_bodies();
  /// Bullet's own pass over the boxes needs only these: every body, and the lone objects
  /// given a pose or shape since.
  void gather_box_candidates();
  void sync_collider(ColliderRecord& rec);
  void leave(ColliderRecord& rec);
  void enter_alone(ColliderRecord& rec, BodyRecord* owner);
  void sync_body(BodyRecord& rec);
  void rebuild_body(BodyRecord& rec);
  void remove_from_world(BodyRecord& rec);
  /// The collider's body, looked up again only after a re-parenting or a change of bodies.
  BodyRecord* owner_of(ColliderRecord& rec) const;
  ColliderRecord* collider_at(const btCollisionObject* object, int child_index) const;
  Vec3 velocity_of(const ColliderRecord& rec) const;

  btDefaultCollisionConfiguration config;
  /// A sphere against a box is met exactly, by the box's closest point to its centre (Bullet
  /// has this test but leaves it out of its default set), not by the general convex test.
  btSphereBoxCollisionAlgorithm::CreateFunc sphere_box;
  btSphereBoxCollisionAlgorithm::CreateFunc box_sphere;
  btCollisionDispatcher dispatcher{&config};
  LookAheadBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  DynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;
  Vec3 gravity{0, -9.81f, 0};
  uint32_t next_serial = 1;
  uint64_t body_version = 1;         ///< bumped when a body comes, goes, or turns on or off
  uint64_t hierarchy_version = 0;    ///< the world's, as the sync under way found it
  uint64_t synced_body_version = 0;  ///< the body version the last full look saw
  DirtyRecords dirty;
  bool prune_watched = false;  ///< a record on the watch list went out for good
  std::vector<std::unique_ptr<ColliderRecord>> colliders;  // creation order
  /// The records a sync looks at, in creation order: the active ones, the ones in the
  /// simulation and the ones that just left it. The others wait, out, for their activation.
  std::vector<ColliderRecord*> watched;
  std::vector<std::unique_ptr<BodyRecord>> bodies;  // creation order
  std::vector<BodyRecord*> live_bodies;             // creation order
  ContactTracker tracker;
  std::vector<Contact> fresh;
  std::vector<PendingEvent> events;
};

}  // namespace pa
