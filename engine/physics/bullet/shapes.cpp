#include "engine/physics/bullet/shapes.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/bullet/bullet_convert.h"

namespace pa {
namespace {

constexpr float kMinHalfExtent = 5e-4f;

}  // namespace

float shape_volume(const btCollisionShape& shape) {
  if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    float r = static_cast<const btSphereShape&>(shape).getRadius();
    return 4.0f / 3.0f * kPi * r * r * r;
  }
  btVector3 h = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
  return 8 * h.x() * h.y() * h.z();
}

std::unique_ptr<btCollisionShape> make_shape(const ColliderShape& shape, Vec3 world_scale) {
  Vec3 s{std::fabs(world_scale.x), std::fabs(world_scale.y), std::fabs(world_scale.z)};
  if (shape.kind == ColliderShape::Kind::sphere) {
    float r = shape.radius * std::max({s.x, s.y, s.z});
    return std::make_unique<btSphereShape>(std::max(r, kMinHalfExtent));
  }
  Vec3 h = Vec3::scale(shape.size, s) * 0.5f;
  h = {std::max(h.x, kMinHalfExtent), std::max(h.y, kMinHalfExtent), std::max(h.z, kMinHalfExtent)};
  // Bullet keeps a box's outer size and rounds its edges by the margin; thin boxes get a
  // smaller margin so their faces stay flat.
  auto box = std::make_unique<btBoxShape>(to_bt(h));
  box->setMargin(std::min(0.04f, 0.2f * std::min({h.x, h.y, h.z})));
  return box;
}

float smallest_half_extent(const btCollisionShape& shape) {
  if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    return static_cast<const btSphereShape&>(shape).getRadius();
  }
  btVector3 h = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
  return std::min({h.x(), h.y(), h.z()});
}

btVector3 compound_inertia(const btCompoundShape& compound, float mass) {
  float total_volume = 0;
  for (int i = 0; i < compound.getNumChildShapes(); ++i) {
    total_volume += shape_volume(*compound.getChildShape(i));
  }
  if (!(total_volume > 0)) return btVector3(1, 1, 1) * (0.1f * mass);  // a 0.5 radius ball
  btVector3 sum(0, 0, 0);
  for (int i = 0; i < compound.getNumChildShapes(); ++i) {
    const btCollisionShape& child = *compound.getChildShape(i);
    const btTransform& t = compound.getChildTransform(i);
    float m = mass * shape_volume(child) / total_volume;
    btVector3 own;
    child.calculateLocalInertia(m, own);
    // Diagonal of R·I·Rᵀ, plus the parallel-axis shift to the body origin.
    const btMatrix3x3& r = t.getBasis();
    const btVector3& d = t.getOrigin();
    for (int axis = 0; axis < 3; ++axis) {
      btVector3 row = r.getRow(axis);
      float rotated =
          row.x() * row.x() * own.x() + row.y() * row.y() * own.y() + row.z() * row.z() * own.z();
      sum[axis] += rotated + m * (d.length2() - d[axis] * d[axis]);
    }
  }
  return sum;
}

}  // namespace pa
