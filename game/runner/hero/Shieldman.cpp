/*
 * Copies the mount point's world pose every step and sorts what enters the trigger: enemies and
 * arrows go to the shared kill helper, and enemy weapons lose their box collider.
 */
#include "game/runner/hero/Shieldman.h"

#include "engine/scene/inspector_ref.h"
#include "game/runner/hero/hero_messages.h"

namespace pa {

void Shieldman::inspect(Inspector& in) const { in.field("shieldpos", shieldpos); }

void Shieldman::every_step() {
  if (!shieldpos) return;
  placement().set_position(shieldpos->placement().position());
  placement().set_rotation(shieldpos->placement().rotation());
}

void Shieldman::on_trigger_entry(Collider& other) {
  SceneObject& touched = other.object();
  if (kill_or_remove_arrow(*this, touched, kBodyKillPoints)) return;
  if (touched.compare_tag(tag::enemyweapon)) disable_box(touched);
}

}  // namespace pa
