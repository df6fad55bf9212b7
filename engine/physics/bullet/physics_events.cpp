// Events: reads the touching pairs out of Bullet after a step and, once Bullet is done,
// sends collision begins and trigger entries to the scripts concerned.
#include "engine/physics/bullet/bullet_convert.h"
#include "engine/physics/bullet/physics_world_impl.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"
#include "engine/scene/world.h"

namespace pa {
namespace {

// Solid shapes resting on each other hover around zero distance; this much of a gap still
// counts as touching, so a resting contact does not begin again and again.
constexpr float kContactOffset = 0.01f;

/// Calls `hook` for every enabled script on `target` while `target` and `other` live.
template <class Hook>
void deliver_to(SceneObject& target, Collider& other, Hook&& hook) {
  Ref<SceneObject> alive(target);
  Ref<Collider> other_alive(other);
  for (size_t i = 0; i < target.components().size(); ++i) {
    if (!alive || !other_alive) return;
    Script* script = target.components()[i]->as_script();
    if (script && script->active_and_enabled()) hook(*script);
  }
}

/// The collider's own object, then its body's object when that is another one.
template <class Hook>
void deliver(Collider& self, Collider& other, Hook&& hook) {
  Ref<Collider> self_alive(self);
  SceneObject& own = self.object();
  deliver_to(own, other, hook);
  if (!self_alive) return;
  Body* body = self.attached_body();
  if (body && &body->object() != &own) deliver_to(body->object(), other, hook);
}

void send_trigger(Collider& self, Collider& other) {
  deliver(self, other, [&other](Script& s) {
    if (!s.may_have(Script::kTrigger)) return;
    s.world().guarded(s, "on_trigger_entry", [&] { s.on_trigger_entry(other); });
  });
}

void send_collision(Collider& self, Collider& other, Vec3 point, Vec3 normal,
                    Vec3 relative_velocity) {
  Body* body = other.attached_body();
  Collision collision{.collider = &other,
                      .object = &other.object(),
                      .body = body,
                      .body_placement = body ? &body->placement() : nullptr,
                      .point = point,
                      .normal = normal,
                      .relative_velocity = relative_velocity};
  deliver(self, other, [&collision](Script& s) {
    if (!s.may_have(Script::kCollision)) return;
    s.world().guarded(s, "on_collision_begin", [&] { s.on_collision_begin(collision); });
  });
}

}  // namespace

ColliderRecord* PhysicsWorld::Impl::collider_at(const btCollisionObject* object,
                                                int child_index) const {
  if (object->getUserIndex() == static_cast<int>(ObjectKind::collider)) {
    return static_cast<ColliderRecord*>(object->getUserPointer());
  }
  auto* body = static_cast<BodyRecord*>(object->getUserPointer());
  if (!body->compound) return body->solids.empty() ? nullptr : body->solids[0];
  if (child_index < 0 || child_index >= static_cast<int>(body->solids.size())) return nullptr;
  return body->solids[child_index];
}

Vec3 PhysicsWorld::Impl::velocity_of(const ColliderRecord& rec) const {
  return rec.owner && rec.owner->in_world ? rec.owner->velocity_before : Vec3{};
}

void PhysicsWorld::Impl::collect_events() {
  tracker.clear_current();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    if (m->getNumContacts() == 0 || dynamics.is_predictive(m)) continue;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      ColliderRecord* c0 = collider_at(m->getBody0(), pt.m_index0);
      ColliderRecord* c1 = collider_at(m->getBody1(), pt.m_index1);
      if (!c0 || !c1) continue;
      bool trigger = c0->trigger || c1->trigger;
      // A trigger needs real overlap; solids may touch within the contact offset.
      if (pt.getDistance() > (trigger ? 0.0f : kContactOffset)) continue;
      // Bullet's normal points from body 1 towards body 0.
      Vec3 normal = from_bt(pt.m_normalWorldOnB);
      bool ordered = c0->serial < c1->serial;
      tracker.add({.key = pair_key(c0->serial, c1->serial),
                   .a = ordered ? c0 : c1,
                   .b = ordered ? c1 : c0,
                   .distance = pt.getDistance(),
                   .point = from_bt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f),
                   .normal = ordered ? normal : -normal,
                   .trigger = trigger});
    }
  }
  fresh.clear();
  tracker.finish_step(fresh);
  events.clear();
  for (const Contact& c : fresh) {
    events.push_back({.trigger = c.trigger,
                      .a = Ref<Collider>(c.a->collider),
                      .b = Ref<Collider>(c.b->collider),
                      .point = c.point,
                      .normal = c.normal,
                      .velocity_a = velocity_of(*c.a),
                      .velocity_b = velocity_of(*c.b)});
  }
}

void PhysicsWorld::Impl::dispatch_events() {
  // Handlers may destroy or switch off colliders: every send re-checks both sides.
  auto usable = [](const Ref<Collider>& c) { return c && c->active_and_enabled(); };
  for (size_t i = 0; i < events.size(); ++i) {
    const PendingEvent e = events[i];
    if (!usable(e.a) || !usable(e.b)) continue;
    if (e.trigger) {
      // One overlap is one entry for both sides: a first handler switching a collider off
      // (a ball that disables the ring it passes) must not hide the entry from the other side.
      send_trigger(*e.a, *e.b);
      if (e.a && e.b) send_trigger(*e.b, *e.a);
    } else {
      send_collision(*e.a, *e.b, e.point, e.normal, e.velocity_a - e.velocity_b);
      if (usable(e.a) && usable(e.b)) {
        send_collision(*e.b, *e.a, e.point, -e.normal, e.velocity_b - e.velocity_a);
      }
    }
  }
}

}  // namespace pa
