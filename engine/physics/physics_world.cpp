#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/bullet/bullet_convert.h"
#include "engine/physics/bullet/bullet_pool.h"
#include "engine/physics/bullet/physics_world_impl.h"
#include "engine/physics/bullet/ray_query.h"

namespace pa {

void DynamicsWorld::updateAabbs() {
  // The candidates in Bullet's order, or, where most objects are candidates (every collider
  // moving), every object, which is cheaper than gathering and sorting them.
  if (all_candidates) {
    for (int i = 0; i < m_collisionObjects.size(); ++i) update_box(m_collisionObjects[i]);
  } else {
    for (btCollisionObject* object : candidates) update_box(object);
  }
}

void DynamicsWorld::update_box(btCollisionObject* object) {
  // The revision a collision object had when its box was last computed, kept in its third
  // user index (rigid bodies move without changing their revision, so they always recompute).
  {
    if (!m_forceUpdateAllAabbs && !object->isActive()) return;
    btBroadphaseProxy* proxy = object->getBroadphaseHandle();
    const int revision = object->getUpdateRevisionInternal();
    if (object->getInternalType() == btCollisionObject::CO_COLLISION_OBJECT &&
        object->getUserIndex3() == revision && proxy) {
      return;
    }
    broadphase_.look_ahead_for(*object);
    auto* rec = object->getInternalType() == btCollisionObject::CO_COLLISION_OBJECT
                    ? static_cast<ColliderRecord*>(object->getUserPointer())
                    : nullptr;
    if (rec != nullptr && rec->turning) {
      update_turning_box(*object);
      rec->turning_box = true;
    } else {
      updateSingleAabb(object);
    }
    if (object->getActivationState() != DISABLE_SIMULATION) object->setUserIndex3(revision);
  }
}

void DynamicsWorld::update_turning_box(btCollisionObject& object) {
  // The box of the shape's bounding sphere, which no turn about its centre changes: handed
  // over unchanged, it costs the broadphase nothing, and the box moves to the fixed tree.
  btVector3 centre;
  btScalar radius = 0;
  object.getCollisionShape()->getBoundingSphere(centre, radius);
  const btTransform& pose = object.getWorldTransform();
  const btVector3 middle = pose * centre;
  const btScalar reach = radius + gContactBreakingThreshold;
  const btVector3 half(reach, reach, reach);
  const btVector3 lo = middle - half, hi = middle + half;
  btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  if (proxy->m_aabbMin == lo && proxy->m_aabbMax == hi) return;
  m_broadphasePairCache->setAabb(proxy, lo, hi, m_dispatcher1);
}

void LookAheadBroadphase::look_ahead_for(const btCollisionObject& object) {
  if (!object.isKinematicObject()) {
    m_prediction = 0;
    return;
  }
  // Bullet stretches a moved box by its half size times the prediction, towards where it went;
  // the size is the box's as last handed over, which a kinematic body keeps as it moves.
  const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
  const btVector3 half = (proxy.m_aabbMax - proxy.m_aabbMin) * 0.5f;
  const float largest = std::max(half.x(), std::max(half.y(), half.z()));
  m_prediction = largest > 0 ? kLookAhead / largest : 0;
}

namespace {

// Rays longer than this lose too much precision in single-precision Bullet.
constexpr float kLongestRay = 1e5f;
// Colliders marked in one step before the dirty lists first grow (a road tile laid at once).
constexpr std::size_t kDirtyReserved = 512;

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
      !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) {
    return false;
  }
  // User index 2 holds the owning body's serial (0: none); a body never meets itself.
  int body0 = static_cast<const btCollisionObject*>(p0->m_clientObject)->getUserIndex2();
  int body1 = static_cast<const btCollisionObject*>(p1->m_clientObject)->getUserIndex2();
  return body0 == 0 || body0 != body1;
}

namespace {

// Grows whenever the object is placed or given a shape, or its compound's children change.
intptr_t placement_revision(const btCollisionObject& object) {
  intptr_t revision = object.getUpdateRevisionInternal();
  if (const btCollisionShape* shape = object.getCollisionShape(); shape && shape->isCompound())
    revision += static_cast<const btCompoundShape*>(shape)->getUpdateRevision();
  return revision;
}

}  // namespace

void near_phase(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                const btDispatcherInfo& info) {
  const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!a.isStaticOrKinematicObject() || !b.isStaticOrKinematicObject()) {
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    return;
  }
  // The pair keeps the sum of both revisions at its last test (plus one: a new pair holds 0).
  void* const revisions =
      reinterpret_cast<void*>(placement_revision(a) + placement_revision(b) + 1);
  if (pair.m_algorithm != nullptr && pair.m_internalInfo1 == revisions) return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
  pair.m_internalInfo1 = revisions;
}

PhysicsWorld::Impl::Impl() {
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
  dispatcher.setNearCallback(&near_phase);
  box_sphere.m_swapped = true;
  dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphere_box);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &box_sphere);
  dynamics.setGravity(to_bt(gravity));
  fresh.reserve(64);
  events.reserve(64);
  dirty.records.reserve(kDirtyReserved);
  dirty.boxes.reserve(kDirtyReserved);
}

PhysicsWorld::Impl::~Impl() {
  for (auto& b : bodies) {
    remove_from_world(*b);
    b->body->record_ = nullptr;
  }
  for (auto& c : colliders) {
    if (c->mode == ColliderRecord::Mode::alone) dynamics.removeCollisionObject(c->object.get());
    c->collider->record_ = nullptr;
  }
}

// Bullet allocates through the pool from the first world on, so every block it frees came
// from the pool.
std::unique_ptr<PhysicsWorld::Impl> make_impl() {
  use_bullet_pool();
  return std::make_unique<PhysicsWorld::Impl>();
}

PhysicsWorld::PhysicsWorld() : impl_(make_impl()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::on_step(float step) {
  if (!(step > 0)) return;
  Impl& w = *impl_;
  w.sync_placements();
  w.apply_motion(step);
  // One step of exactly `step`: no substeps, no interpolated poses.
  w.dynamics.stepSimulation(step, 0);
  w.write_back();
  w.collect_events();
  w.dispatch_events();
}

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float max_distance, RaycastHit& hit) {
  Vec3 unit = direction.normalized();
  if (unit == Vec3{} || !std::isfinite(unit.x + unit.y + unit.z) ||
      !std::isfinite(origin.x + origin.y + origin.z)) {
    log::warning("physics", "raycast needs a finite origin and a non-zero direction");
    return false;
  }
  if (!(max_distance > 0)) return false;
  float length = std::min(max_distance, kLongestRay);
  Impl& w = *impl_;
  w.sync_placements();
  // A step brings Bullet's bounding boxes up to date as it starts; a ray needs them now.
  w.dynamics.updateAabbs();
  btVector3 from = to_bt(origin);
  btVector3 to = to_bt(origin + unit * length);
  // Solids only: triggers and objects out of the moving group's reach are passed over.
  auto solid = [](const btCollisionObject& object) {
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    return object.hasContactResponse() &&
           (proxy.m_collisionFilterGroup & (kStaticGroup | kMovingGroup)) != 0 &&
           (proxy.m_collisionFilterMask & kMovingGroup) != 0;
  };
  RayQueryHit found;
  if (!nearest_hit(w.dynamics, from, to, solid, found)) return false;
  ColliderRecord* rec = w.collider_at(found.object, found.child);
  if (!rec) return false;
  hit.collider = rec->collider;
  hit.body = rec->owner ? rec->owner->body : nullptr;
  hit.distance = found.fraction * length;
  hit.point = from_bt(from.lerp(to, found.fraction));
  hit.normal = from_bt(found.normal).normalized();
  return true;
}

Vec3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::set_gravity(Vec3 gravity) {
  if (!std::isfinite(gravity.x + gravity.y + gravity.z)) {
    log::warning("physics", "ignoring a gravity that is not finite");
    return;
  }
  impl_->gravity = gravity;
}

void PhysicsWorld::add_collider(Collider& collider) {
  auto rec = std::make_unique<ColliderRecord>(impl_->dirty);
  rec->watch(collider.placement());
  impl_->dirty.mark(*rec);
  rec->collider = &collider;
  rec->placement = &collider.placement();
  rec->serial = impl_->next_serial++;
  rec->trigger = collider.is_trigger();
  collider.record_ = rec.get();
  impl_->colliders.push_back(std::move(rec));
}

void PhysicsWorld::remove_collider(Collider& collider) {
  ColliderRecord* rec = collider.record_;
  if (!rec) return;
  Impl& w = *impl_;
  BodyRecord* owner = rec->mode == ColliderRecord::Mode::in_body ? rec->owner : nullptr;
  w.leave(*rec);
  // The owner's shape still points at this collider's shape, which is about to go.
  if (owner && owner->rigid) w.rebuild_body(*owner);
  w.tracker.forget(rec->serial);
  collider.record_ = nullptr;
  std::erase(w.watched, rec);
  std::erase(w.dirty.records, rec);
  std::erase(w.dirty.boxes, rec);
  std::erase_if(w.colliders, [rec](const auto& c) { return c.get() == rec; });
}

void PhysicsWorld::collider_activation_changed(Collider& collider, bool now_active) {
  ColliderRecord* rec = collider.record_;
  if (!rec) return;
  rec->active = now_active;
  if (!now_active) rec->left = true;
  impl_->watch(*rec);
  impl_->dirty.mark(*rec);
}

void PhysicsWorld::add_body(Body& body) {
  auto rec = std::make_unique<BodyRecord>();
  rec->body = &body;
  rec->serial = impl_->next_serial++;
  body.record_ = rec.get();
  impl_->bodies.push_back(std::move(rec));
  ++impl_->body_version;
}

void PhysicsWorld::body_activation_changed() { ++impl_->body_version; }

void PhysicsWorld::remove_body(Body& body) {
  BodyRecord* rec = body.record_;
  if (!rec) return;
  Impl& w = *impl_;
  w.remove_from_world(*rec);
  // Its colliders find their new place (another body, or static) at the next sync.
  for (auto& c : w.colliders) {
    if (c->owner == rec) w.leave(*c);
  }
  body.record_ = nullptr;
  std::erase_if(w.bodies, [rec](const auto& b) { return b.get() == rec; });
  ++w.body_version;
}

}  // namespace pa
