// Sync: hands the scene's colliders and bodies to Bullet before a step (and before a ray
// cast), and takes the bodies' motion back after it.
#include <algorithm>
#include <new>

#include "engine/physics/bullet/bullet_convert.h"
#include "engine/physics/bullet/physics_world_impl.h"
#include "engine/physics/bullet/shapes.h"
#include "engine/scene/scene_object.h"

namespace pa {
namespace {

using Mode = ColliderRecord::Mode;

btTransform world_pose(const Collider& c) {
  const Placement& p = c.placement();
  return to_bt(p.transform_point(c.center()), p.rotation());
}

// Composed from local placements only, so it stays bit-identical while the collider does
// not move relative to its body (world poses of a moving body would drift by rounding).
btTransform body_local_pose(const Collider& c, const Placement& body) {
  Vec3 point = c.center();
  Quat rotation{};
  for (const Placement* p = &c.placement(); p && p != &body; p = p->parent()) {
    point = p->local_position() + p->local_rotation() * Vec3::scale(p->local_scale(), point);
    rotation = p->local_rotation() * rotation;
  }
  return to_bt(Vec3::scale(body.lossy_scale(), point), rotation);
}

btVector3 angular_factor(FreezeRotation frozen) {
  auto free = [frozen](FreezeRotation axis) {
    return (static_cast<uint8_t>(frozen) & static_cast<uint8_t>(axis)) ? 0.0f : 1.0f;
  };
  return {free(FreezeRotation::x), free(FreezeRotation::y), free(FreezeRotation::z)};
}

// Bullet's body frame is the object's frame moved to the centre of mass.
btTransform mass_frame(const BodyRecord& rec, Vec3 position, Quat rotation) {
  btTransform pose = to_bt(position, rotation);
  pose.setOrigin(pose * rec.center_of_mass);
  return pose;
}

btTransform from_center_of_mass(const BodyRecord& rec, btTransform local) {
  local.setOrigin(local.getOrigin() - rec.center_of_mass);
  return local;
}

btVector3 body_inertia(const BodyRecord& rec, float mass) {
  if (rec.compound) return compound_inertia(*rec.compound, mass);
  btVector3 inertia(0, 0, 0);
  if (rec.solids.empty()) return inertia;
  rec.solids[0]->shape->calculateLocalInertia(mass, inertia);
  return inertia;
}

}  // namespace

void PhysicsWorld::Impl::watch(ColliderRecord& rec) {
  if (rec.watched) return;
  rec.watched = true;
  // Creation order, so the records reach Bullet in the order a full walk would give them.
  auto later =
      std::upper_bound(watched.begin(), watched.end(), rec.serial,
                       [](uint32_t serial, const ColliderRecord* c) { return serial < c->serial; });
  watched.insert(later, &rec);
}

BodyRecord* PhysicsWorld::Impl::owner_of(ColliderRecord& rec) const {
  const Collider& c = *rec.collider;
  if (rec.found_body_version != body_version || rec.found_hierarchy_version != hierarchy_version) {
    rec.found_body = c.attached_body();
    rec.found_body_version = body_version;
    rec.found_hierarchy_version = hierarchy_version;
  }
  return rec.found_body ? rec.found_body->record_ : nullptr;
}

void PhysicsWorld::Impl::sync_placements() {
  const uint64_t hierarchy = colliders.empty()
                                 ? hierarchy_version
                                 : colliders.front()->collider->world().hierarchy_version();
  if (hierarchy != hierarchy_version || body_version != synced_body_version) {
    hierarchy_version = hierarchy;
    synced_body_version = body_version;
    sync_all();
    find_live_bodies();
  } else if (dirty.records.size() * 2 > watched.size()) {
    sync_all();  // most of them: a look at every one costs less than sorting these
  } else if (!dirty.records.empty()) {
    // Only what moved or changed, in creation order, as a full look would hand it over.
    std::sort(
        dirty.records.begin(), dirty.records.end(),
        [](const ColliderRecord* a, const ColliderRecord* b) { return a->serial < b->serial; });
    for (ColliderRecord* c : dirty.records) sync_collider(*c);
  }
  for (ColliderRecord* c : dirty.records) c->queued = false;
  dirty.records.clear();
  if (prune_watched) {
    // Out and inactive: nothing to look at until the collider is switched on again.
    std::erase_if(watched, [](ColliderRecord* c) {
      c->watched = c->active || c->mode != Mode::out || c->left;
      return !c->watched;
    });
    prune_watched = false;
  }
  for (BodyRecord* b : live_bodies) sync_body(*b);
  gather_box_candidates();
}

void PhysicsWorld::Impl::find_live_bodies() {
  live_bodies.clear();
  for (auto& b : bodies) {
    if (b->in_world || b->body->active_and_enabled()) live_bodies.push_back(b.get());
  }
}

void PhysicsWorld::Impl::sync_all() {
  for (ColliderRecord* c : watched) sync_collider(*c);
}

void PhysicsWorld::Impl::gather_box_candidates() {
  std::vector<btCollisionObject*>& out = dynamics.candidates;
  out.clear();
  dynamics.all_candidates = (bodies.size() + dirty.boxes.size()) * 4 >
                            static_cast<size_t>(dynamics.getNumCollisionObjects());
  if (dynamics.all_candidates) {
    for (ColliderRecord* c : dirty.boxes) c->box_queued = false;
    dirty.boxes.clear();
    return;
  }
  for (auto& b : bodies) {
    if (b->in_world) out.push_back(b->rigid.get());
  }
  for (ColliderRecord* c : dirty.boxes) {
    if (c->mode == Mode::alone) out.push_back(c->object.get());
    c->box_queued = false;
  }
  dirty.boxes.clear();
  std::sort(out.begin(), out.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
    return a->getWorldArrayIndex() < b->getWorldArrayIndex();
  });
}

void PhysicsWorld::Impl::sync_collider(ColliderRecord& rec) {
  const bool active = rec.active;
  const Collider& c = *rec.collider;
  // Out and staying out: nothing to hand over. Its placement is not read, so while it waits
  // for its activation its moves are not heard of either (the first stale mark is).
  if (!active && rec.mode == Mode::out && !rec.left && rec.trigger == c.is_trigger()) {
    if (rec.watched) prune_watched = true;
    return;
  }
  // In, and nothing it depends on changed since the last look: nothing to hand over.
  const uint32_t version = rec.placement->world_version();
  if (active && rec.mode != Mode::out && !rec.left && !rec.settings_changed &&
      rec.checked_version == version && rec.found_body_version == body_version &&
      rec.found_hierarchy_version == hierarchy_version) {
    return;
  }
  rec.checked_version = version;
  rec.settings_changed = false;
  BodyRecord* owner = active ? owner_of(rec) : nullptr;
  Mode want = !active ? Mode::out : (!c.is_trigger() && owner ? Mode::in_body : Mode::alone);
  Vec3 scale = c.placement().lossy_scale();
  bool reshape =
      want != Mode::out && (!rec.shape || rec.revision != c.revision() || !(rec.scale == scale));
  bool trigger_changed = rec.trigger != c.is_trigger();
  if (rec.left || want != rec.mode || owner != rec.owner || trigger_changed || reshape) {
    // Leaving the simulation (or turning into another kind of collider) ends its overlaps;
    // a new shape or owner alone does not.
    if (rec.left || want == Mode::out || trigger_changed) tracker.forget(rec.serial);
    leave(rec);
    rec.left = false;
    rec.trigger = c.is_trigger();
    if (want == Mode::out) {
      prune_watched = true;
      return;
    }
    if (reshape) {
      rec.shape = make_shape(c.shape(), scale);
      rec.revision = c.revision();
      rec.scale = scale;
    }
    if (want == Mode::in_body) {
      rec.mode = Mode::in_body;
      rec.owner = owner;
      owner->solids.push_back(&rec);
      owner->dirty = true;
    } else {
      enter_alone(rec, owner);
    }
  }
  // A placement that has not moved since its pose was taken (static scenery) keeps it.
  if (rec.mode == Mode::alone && rec.pose_version != c.placement().world_version()) {
    btTransform pose = world_pose(c);
    rec.pose_version = c.placement().world_version();
    if (!same_transform(pose, rec.object->getWorldTransform())) {
      // Turned where it stands (a spinning prop): its box is taken as for any turn, which the
      // next turn where it stands does not change.
      const btVector3& from = rec.object->getWorldTransform().getOrigin();
      const bool turned = pose.getOrigin().x() == from.x() && pose.getOrigin().y() == from.y() &&
                          pose.getOrigin().z() == from.z();
      rec.object->setWorldTransform(pose);
      if (turned && rec.turning_box) {
        rec.object->setUserIndex3(rec.object->getUpdateRevisionInternal());  // box as it is
      } else {
        rec.turning = turned;
        rec.turning_box = false;
        dirty.mark_box(rec);
      }
    }
  }
}

void PhysicsWorld::Impl::leave(ColliderRecord& rec) {
  if (rec.mode == Mode::alone) {
    // The object is kept for the collider's next entry (a pooled rider, a coin shown again).
    dynamics.removeCollisionObject(rec.object.get());
  } else if (rec.mode == Mode::in_body) {
    std::erase(rec.owner->solids, &rec);
    rec.owner->dirty = true;
  }
  rec.mode = Mode::out;
  rec.owner = nullptr;
}

void PhysicsWorld::Impl::enter_alone(ColliderRecord& rec, BodyRecord* owner) {
  std::unique_ptr<btCollisionObject> object = std::move(rec.object);
  if (object) {
    // The one it had before, made new in place: as a fresh object, without the allocation.
    object->~btCollisionObject();
    new (object.get()) btCollisionObject();
  } else {
    object = std::make_unique<btCollisionObject>();
  }
  object->setCollisionShape(rec.shape.get());
  int flags = object->getCollisionFlags() | (owner ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                   : btCollisionObject::CF_STATIC_OBJECT);
  if (rec.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object->setCollisionFlags(flags);
  object->forceActivationState(DISABLE_DEACTIVATION);
  object->setUserPointer(&rec);
  object->setUserIndex(static_cast<int>(ObjectKind::collider));
  object->setUserIndex2(owner ? static_cast<int>(owner->serial) : 0);
  object->setWorldTransform(world_pose(*rec.collider));
  rec.pose_version = rec.collider->placement().world_version();
  int group = owner ? kMovingGroup : kStaticGroup;
  int mask = owner ? (kStaticGroup | kMovingGroup) : kMovingGroup;
  dynamics.addCollisionObject(object.get(), group, mask);
  rec.object = std::move(object);
  rec.mode = Mode::alone;
  rec.owner = owner;
  rec.turning = rec.turning_box = false;
  dirty.mark_box(rec);
}

void PhysicsWorld::Impl::remove_from_world(BodyRecord& rec) {
  if (!rec.in_world) return;
  dynamics.removeRigidBody(rec.rigid.get());
  rec.in_world = false;
}

void PhysicsWorld::Impl::rebuild_body(BodyRecord& rec) {
  Body& body = *rec.body;
  remove_from_world(rec);
  btVector3 weighted(0, 0, 0);
  float volume = 0;
  float smallest = 0;
  for (ColliderRecord* c : rec.solids) {
    c->transform = body_local_pose(*c->collider, body.placement());
    c->pose_version = c->collider->placement().world_version();
    float v = shape_volume(*c->shape);
    weighted += c->transform.getOrigin() * v;
    volume += v;
    float e = smallest_half_extent(*c->shape);
    smallest = smallest == 0 ? e : std::min(smallest, e);
  }
  rec.center_of_mass = volume > 0 ? weighted / volume : btVector3(0, 0, 0);
  // A lone unrotated collider is Bullet's shape itself: only convex body shapes get Bullet's
  // continuous collision (the sweep that keeps a fast ball from passing through a platform).
  rec.compound.reset();
  btCollisionShape* shape = nullptr;
  if (rec.solids.size() == 1 && rec.solids[0]->transform.getBasis() == btMatrix3x3::getIdentity()) {
    shape = rec.solids[0]->shape.get();
  } else {
    rec.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(rec.solids.size()));
    for (ColliderRecord* c : rec.solids) {
      rec.compound->addChildShape(from_center_of_mass(rec, c->transform), c->shape.get());
    }
    shape = rec.compound.get();
  }
  bool kinematic = body.is_kinematic();
  float mass = kinematic ? 0.0f : body.mass();
  btVector3 inertia = kinematic ? btVector3(0, 0, 0) : body_inertia(rec, mass);
  if (!rec.rigid) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    rec.rigid = std::make_unique<btRigidBody>(info);
    rec.rigid->setUserPointer(&rec);
    rec.rigid->setUserIndex(static_cast<int>(ObjectKind::body));
    rec.rigid->setUserIndex2(static_cast<int>(rec.serial));
    rec.rigid->setLinearVelocity(to_bt(body.velocity_));
    rec.rigid->setAngularVelocity(to_bt(body.angular_velocity_));
  } else {
    rec.rigid->setCollisionShape(shape);
    rec.rigid->setMassProps(mass, inertia);
    if (rec.kinematic && !kinematic) {
      // Set free, a body moves on as it last moved while kinematic, not with the speed it had
      // before it was held.
      rec.rigid->setLinearVelocity(to_bt(body.velocity_));
      rec.rigid->setAngularVelocity(btVector3(0, 0, 0));
    }
  }
  // The centre of mass may have moved: place Bullet's frame afresh from the placement.
  Placement& p = body.placement();
  btTransform pose = mass_frame(rec, p.position(), p.rotation());
  rec.rigid->setWorldTransform(pose);
  rec.rigid->setInterpolationWorldTransform(pose);
  rec.written_position = p.position();
  rec.written_rotation = p.rotation();
  // setMassProps marks a zero mass as static; a kinematic body must read as kinematic.
  int flags = rec.rigid->getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  rec.rigid->setCollisionFlags(flags);
  rec.rigid->setFlags(rec.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  rec.rigid->updateInertiaTensor();
  // No sleeping: a resting body must still notice pushes, moved platforms and triggers.
  rec.rigid->forceActivationState(DISABLE_DEACTIVATION);
  // Continuous collision: a body moving more than half its thinnest size in a step is swept.
  rec.rigid->setCcdMotionThreshold(kinematic ? 0.0f : 0.5f * smallest);
  rec.rigid->setCcdSweptSphereRadius(0.8f * smallest);
  dynamics.addRigidBody(rec.rigid.get(), kMovingGroup, kStaticGroup | kMovingGroup);
  rec.in_world = true;
  rec.dirty = false;
  rec.kinematic = kinematic;
  rec.mass = body.mass();
}

void PhysicsWorld::Impl::sync_body(BodyRecord& rec) {
  Body& body = *rec.body;
  if (!body.active_and_enabled()) {
    remove_from_world(rec);
    return;
  }
  if (!rec.rigid || rec.dirty || rec.kinematic != body.is_kinematic()) {
    rebuild_body(rec);
  } else if (!rec.in_world) {
    dynamics.addRigidBody(rec.rigid.get(), kMovingGroup, kStaticGroup | kMovingGroup);
    rec.in_world = true;
  }
  btRigidBody& rigid = *rec.rigid;
  if (!rec.kinematic && rec.mass != body.mass()) {
    rigid.setMassProps(body.mass(), body_inertia(rec, body.mass()));
    rigid.updateInertiaTensor();
    rec.mass = body.mass();
  }
  Placement& p = body.placement();
  Vec3 position = p.position();
  Quat rotation = p.rotation();
  if (rec.kinematic) {
    // Bullet derives the kinematic velocity from the previous pose to this one. A pose left as
    // it was is not written again, so the body reads as unmoved (see near_phase).
    const btTransform pose = mass_frame(rec, position, rotation);
    if (!same_transform(pose, rigid.getWorldTransform())) rigid.setWorldTransform(pose);
  } else if (!(position == rec.written_position && rotation == rec.written_rotation)) {
    // A script moved the body: teleport, keeping its velocity.
    btTransform pose = mass_frame(rec, position, rotation);
    rigid.setWorldTransform(pose);
    rigid.setInterpolationWorldTransform(pose);
    rec.written_position = position;
    rec.written_rotation = rotation;
  }
  bool children_moved = false;
  for (int i = 0; i < static_cast<int>(rec.solids.size()); ++i) {
    ColliderRecord& c = *rec.solids[i];
    const uint32_t version = c.collider->placement().world_version();
    if (version == c.pose_version) continue;
    c.pose_version = version;
    btTransform local = body_local_pose(*c.collider, p);
    if (same_transform(local, c.transform)) continue;
    if (!rec.compound) {  // the lone shape moved within the body: the centre of mass moves
      rebuild_body(rec);
      return;
    }
    c.transform = local;
    rec.compound->updateChildTransform(i, from_center_of_mass(rec, local), false);
    children_moved = true;
  }
  if (children_moved) rec.compound->recalculateLocalAabb();
}

void PhysicsWorld::Impl::apply_motion(float dt) {
  for (auto& rec : bodies) {
    if (!rec->in_world) continue;
    Body& body = *rec->body;
    btRigidBody& rigid = *rec->rigid;
    if (rec->kinematic) {
      btVector3 moved = rigid.getWorldTransform().getOrigin() -
                        rigid.getInterpolationWorldTransform().getOrigin();
      rec->velocity_before = from_bt(moved / dt);
    } else {
      btVector3 v = body.velocity_set_ ? to_bt(body.velocity_) : rigid.getLinearVelocity();
      btVector3 w =
          body.angular_velocity_set_ ? to_bt(body.angular_velocity_) : rigid.getAngularVelocity();
      v += to_bt(body.pending_acceleration_) * dt;
      v /= 1 + body.drag_ * dt;
      btVector3 free = angular_factor(body.freeze_rotation_);
      w = w * free / (1 + body.angular_drag_ * dt);
      rigid.setAngularFactor(free);
      rigid.setGravity(body.use_gravity_ ? to_bt(gravity) : btVector3(0, 0, 0));
      rigid.setLinearVelocity(v);
      rigid.setAngularVelocity(w);
      rec->velocity_before = from_bt(v);
    }
    body.pending_acceleration_ = {};
    body.velocity_set_ = false;
    body.angular_velocity_set_ = false;
  }
}

void PhysicsWorld::Impl::write_back() {
  for (auto& rec : bodies) {
    if (!rec->in_world) continue;
    Body& body = *rec->body;
    const btRigidBody& rigid = *rec->rigid;
    body.velocity_ = from_bt(rigid.getLinearVelocity());
    body.angular_velocity_ = from_bt(rigid.getAngularVelocity());
    if (rec->kinematic) continue;
    Placement& p = body.placement();
    const btTransform& pose = rigid.getWorldTransform();
    p.set_position(from_bt(pose.getOrigin() - pose.getBasis() * rec->center_of_mass));
    p.set_rotation(from_bt(pose.getRotation()));
    rec->written_position = p.position();
    rec->written_rotation = p.rotation();
  }
}

}  // namespace pa
