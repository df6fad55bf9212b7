#include "engine/physics/bullet/ray_query.h"

#include <cmath>

namespace pa {
namespace {

// The box of half size `half` (its margin included, as Bullet's box is) at `pose`: the slab
// test, in the box's own frame.
bool hits_box(const btVector3& half, const btTransform& pose, const btVector3& from,
              const btVector3& to, btScalar& fraction, btVector3& normal) {
  const btTransform into = pose.inverse();
  const btVector3 o = into(from);
  const btVector3 d = into(to) - o;
  btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) < SIMD_EPSILON) {
      if (o[i] < -half[i] || o[i] > half[i]) return false;
      continue;
    }
    const btScalar inverse = btScalar(1) / d[i];
    btScalar near = (-half[i] - o[i]) * inverse, far = (half[i] - o[i]) * inverse;
    if (near > far) std::swap(near, far);
    if (near > enter) enter = near, axis = i;
    if (far < leave) leave = far;
    if (enter > leave) return false;
  }
  // Behind, past the end, or from inside (which Bullet's casts do not count either).
  if (axis < 0 || enter < 0 || enter >= fraction || enter > 1) return false;
  btVector3 local(0, 0, 0);
  local[axis] = d[axis] > 0 ? btScalar(-1) : btScalar(1);
  fraction = enter;
  normal = pose.getBasis() * local;
  return true;
}

bool hits_sphere(btScalar radius, const btTransform& pose, const btVector3& from,
                 const btVector3& to, btScalar& fraction, btVector3& normal) {
  const btVector3 o = from - pose.getOrigin();
  const btVector3 d = to - from;
  const btScalar a = d.dot(d), b = o.dot(d), c = o.dot(o) - radius * radius;
  if (c < 0 || a <= 0) return false;  // from inside
  const btScalar disc = b * b - a * c;
  if (disc < 0) return false;
  const btScalar t = (-b - std::sqrt(disc)) / a;
  if (t < 0 || t > 1 || t >= fraction) return false;
  fraction = t;
  normal = (o + d * t) / radius;
  return true;
}

// A box or a sphere: tested here; false in `known` for any other shape.
bool hits_simple(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                 const btVector3& to, btScalar& fraction, btVector3& normal, bool& known) {
  known = true;
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      return hits_box(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), pose, from,
                      to, fraction, normal);
    case SPHERE_SHAPE_PROXYTYPE:
      return hits_sphere(static_cast<const btSphereShape&>(shape).getRadius(), pose, from, to,
                         fraction, normal);
    default:
      known = false;
      return false;
  }
}

// Bullet's own test, for shapes that are neither boxes nor spheres.
struct Nearest : btCollisionWorld::ClosestRayResultCallback {
  using ClosestRayResultCallback::ClosestRayResultCallback;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool in_world) override {
    child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, in_world);
  }
  int child = -1;
};

}  // namespace

bool ray_hits_object(const btCollisionObject& object, const btVector3& from, const btVector3& to,
                     RayQueryHit& hit) {
  const btCollisionShape& shape = *object.getCollisionShape();
  const btTransform& pose = object.getWorldTransform();
  bool known = true;
  if (shape.getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    RayQueryHit found = hit;
    bool any = false;
    for (int i = 0; i < compound.getNumChildShapes() && known; ++i) {
      if (hits_simple(*compound.getChildShape(i), pose * compound.getChildTransform(i), from, to,
                      found.fraction, found.normal, known)) {
        found.child = i;
        any = true;
      }
    }
    if (known) {
      if (any) hit = found;
      return any;
    }
  } else if (hits_simple(shape, pose, from, to, hit.fraction, hit.normal, known)) {
    hit.child = -1;
    return true;
  }
  if (known) return false;
  Nearest nearest(from, to);
  nearest.m_closestHitFraction = hit.fraction;
  btTransform start = btTransform::getIdentity(), end = btTransform::getIdentity();
  start.setOrigin(from);
  end.setOrigin(to);
  btCollisionWorld::rayTestSingle(start, end, const_cast<btCollisionObject*>(&object), &shape, pose,
                                  nearest);
  if (!nearest.hasHit()) return false;
  hit.fraction = nearest.m_closestHitFraction;
  hit.normal = nearest.m_hitNormalWorld.normalized();
  hit.child = nearest.child;
  return true;
}

}  // namespace pa
