/*
 * Picks the placement a script should act on: the body's if there is one, else the static
 * collider's own.
 */
#include "engine/physics/collision.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace pa {

Placement& Collision::placement() const {
  return body_placement ? *body_placement : collider->placement();
}

Placement& RaycastHit::placement() const {
  return body ? body->placement() : collider->placement();
}

}  // namespace pa
