#include "game/runner/world/Rivergap.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "game/runner/hero/Playercntl.h"
#include "game/runner/hero/Playerman.h"

namespace pa {

Vec3 Rivergap::WaterPointUnder(Vec3 at) const {
  const auto* water = object().get_component<BoxCollider>();
  if (!water) return at;
  const Placement& p = placement();
  Vec3 local = p.inverse_transform_point(at);
  Vec3 half = water->size() * 0.5f;
  Vec3 c = water->center();
  local.x = std::clamp(local.x, c.x - half.x, c.x + half.x);
  local.z = std::clamp(local.z, c.z - half.z, c.z + half.z);
  return p.transform_point(local);
}

void Rivergap::on_trigger_entry(Collider& other) {
  SceneObject& touched = other.object();
  // Only the hero's trigger router stands for the hero; its parent is the hero root.
  if (Playercntl::death || !touched.get_component<Playerman>()) return;
  Placement* root = touched.placement().parent();
  if (!root) return;
  // The router's volume reaches the water while the hero himself is still on the bank, where
  // the deck may not have begun: look for the deck where he will meet the water.
  RaycastHit deck;
  Vec3 from = WaterPointUnder(touched.placement().position()) + Vec3{0, 1, 0};
  if (physics().raycast(from, {0, -1, 0}, kDeckSearch, deck)) return;
  world().send_message(root->object(), "BridgeMiss");
}

}  // namespace pa
