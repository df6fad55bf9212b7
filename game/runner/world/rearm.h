// Pooled enemies come back for a new life: a blow switched their hit volume off, so each new
// life switches every hit volume ("enemyweapon") under them on again.
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/common/vocabulary.h"

namespace pa {

/// Walks the object and its descendants, active or not (no allocation: it runs at hand-overs).
inline void rearm_weapons(SceneObject& enemy) {
  if (enemy.compare_tag(tag::enemyweapon)) {
    if (auto* box = enemy.get_component<BoxCollider>()) box->set_enabled(true);
  }
  for (Placement* child : enemy.placement().children()) rearm_weapons(child->object());
}

}  // namespace pa
