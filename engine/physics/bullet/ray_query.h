// The nearest solid hit of a ray: Bullet's broadphase finds the objects the ray's box meets,
// and boxes and spheres (and the boxes and spheres of compound shapes) are tested exactly,
// where Bullet would close in on every one by an iterative cast; other shapes go to Bullet's.
#pragma once

#include <btBulletCollisionCommon.h>

namespace pa {

struct RayQueryHit {
  const btCollisionObject* object = nullptr;
  int child = -1;             ///< the child of a compound shape hit, or -1
  btScalar fraction = 1;      ///< of the way from `from` to `to`
  btVector3 normal{0, 0, 0};  ///< world, unit
};

/// The nearest hit between `from` and `to` of an object `accepts` lets through; false when
/// nothing is hit. A ray that starts inside a shape does not hit it.
template <class Accepts>
bool nearest_hit(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                 Accepts&& accepts, RayQueryHit& hit);

/// One object: whether the ray hits it nearer than `hit.fraction`, which it then lowers (with
/// the child and the normal).
bool ray_hits_object(const btCollisionObject& object, const btVector3& from, const btVector3& to,
                     RayQueryHit& hit);

template <class Accepts>
bool nearest_hit(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                 Accepts&& accepts, RayQueryHit& hit) {
  struct Callback : btBroadphaseRayCallback {
    Callback(const btVector3& from, const btVector3& to, Accepts& accepts, RayQueryHit& hit)
        : from_(from), to_(to), accepts_(accepts), hit_(hit) {
      // As Bullet's own ray test sets the walk through its tree up.
      btVector3 direction = (to - from).normalized();
      for (int i = 0; i < 3; ++i) {
        m_rayDirectionInverse[i] =
            direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
        m_signs[i] = m_rayDirectionInverse[i] < 0 ? 1 : 0;
      }
      m_lambda_max = direction.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
      if (hit_.fraction == btScalar(0)) return false;
      auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      if (accepts_(*object) && ray_hits_object(*object, from_, to_, hit_)) hit_.object = object;
      return true;
    }
    btVector3 from_, to_;
    Accepts& accepts_;
    RayQueryHit& hit_;
  };
  hit = RayQueryHit{};
  Callback callback(from, to, accepts, hit);
  world.getBroadphase()->rayTest(from, to, callback);
  return hit.object != nullptr;
}

}  // namespace pa
