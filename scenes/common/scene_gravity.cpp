/*
 * Swaps the physics world's gravity for the scene's own on enable and puts the saved one back on
 * disable.
 */
#include "scenes/common/scene_gravity.h"

#include "engine/physics/physics_world.h"

namespace pa {

void SceneGravity::on_enable() {
  auto* physics = world().service<PhysicsWorld>();
  // Once applied, a second save would record this script's own gravity as the previous one.
  if (!physics || applied_) return;
  previous_ = physics->gravity();
  physics->set_gravity(gravity);
  applied_ = true;
}

void SceneGravity::on_disable() {
  auto* physics = world().service<PhysicsWorld>();
  if (!physics || !applied_) return;
  physics->set_gravity(previous_);
  applied_ = false;
}

}  // namespace pa
