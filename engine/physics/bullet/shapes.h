// Bullet shapes for colliders, with the object's world scale baked in, and body mass
// properties derived from them.
#pragma once

#include <memory>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "engine/physics/collider.h"

namespace pa {

/// A new Bullet shape for `shape` scaled by `world_scale` (signs ignored, tiny sizes raised).
std::unique_ptr<btCollisionShape> make_shape(const ColliderShape& shape, Vec3 world_scale);
/// Half the smallest extent of a shape made by make_shape (for continuous collision settings).
float smallest_half_extent(const btCollisionShape& shape);
/// Volume of a shape made by make_shape.
float shape_volume(const btCollisionShape& shape);
/// Diagonal inertia about the compound's origin for `mass` spread over the children by volume.
btVector3 compound_inertia(const btCompoundShape& compound, float mass);

}  // namespace pa
