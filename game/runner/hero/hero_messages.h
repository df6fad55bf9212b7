// What the hero's child scripts share: the hero root they report to, the points of each kind
// of kill, and the kill and disarm steps on what they touch.
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"

namespace pa {

inline constexpr int kBodyKillPoints = 100;     ///< an "enemy" run into, or touched by the shield
inline constexpr int kArchKillPoints = 1000;    ///< an "enemyarch" run into
inline constexpr int kWeaponKillPoints = 1000;  ///< any enemy killed by a sword or a power
inline constexpr int kGiftPoints = 2000;

/// The hero root: the parent of the child script's own object (null for a root object).
inline SceneObject* hero_root(const Script& s) {
  Placement* parent = s.placement().parent();
  return parent ? &parent->object() : nullptr;
}

/// Switches off the object's box collider, so it cannot touch again.
inline void disable_box(SceneObject& o) {
  if (auto* box = o.get_component<BoxCollider>()) box->set_enabled(false);
}

/// The shared rule of swords, powers and the shield: an enemy touched dies for `points` to the
/// hero root, and an arrow touched is removed. True when the tag was one of these.
inline bool kill_or_remove_arrow(const Script& s, SceneObject& touched, int points) {
  if (touched.compare_tag(tag::enemy) || touched.compare_tag(tag::enemyarch)) {
    World& w = s.world();
    w.send_message(touched, msg::Enemydie);
    if (SceneObject* root = hero_root(s)) w.send_message(*root, msg::KillEnemy, points);
    return true;
  }
  if (touched.compare_tag(tag::arrow)) {
    touched.set_active(false);
    return true;
  }
  return false;
}

}  // namespace pa
