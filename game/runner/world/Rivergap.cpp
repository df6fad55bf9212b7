#include "game/runner/world/Rivergap.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "game/runner/hero/Playercntl.h"
#include "game/runner/hero/Playerman.h"

namespace pa {

void Rivergap::on_trigger_entry(Collider& other) {
  SceneObject& touched = other.object();
  // Only the hero's trigger router stands for the hero; its parent is the hero root.
  if (Playercntl::death || !touched.get_component<Playerman>()) return;
  Placement* root = touched.placement().parent();
  if (!root) return;
  RaycastHit deck;
  Vec3 from = touched.placement().position() + Vec3{0, 1, 0};
  if (physics().raycast(from, {0, -1, 0}, kDeckSearch, deck)) return;
  world().send_message(root->object(), "BridgeMiss");
}

}  // namespace pa
