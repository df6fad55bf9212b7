/*
 * Keeps one of several swords active by its stored name and carries the holder along with its
 * mount point. Selectsword caches the chosen sword's trail, and the two trail operations act on
 * that cache, so they do nothing until a selection has found one.
 */
#include "game/runner/hero/Weaponman.h"

#include "engine/prefs/preference_store.h"
#include "engine/scene/inspector_ref.h"
#include "game/runner/hero/hero_messages.h"
#include "game/runner/object_helpers.h"

namespace pa {

const OperationList& Weaponman::operations() const {
  static const OperationList table = {
      op("Selectsword", &Weaponman::Selectsword),
      op("Activatetrail", &Weaponman::Activatetrail),
      op("Deactivatetrail", &Weaponman::Deactivatetrail),
  };
  return table;
}

void Weaponman::inspect(Inspector& in) const {
  in.field("weponpos", weponpos);
  in.field("activesword", activesword);
  in.field("activetrail", activetrail);
}

void Weaponman::before_first_frame() {
  // Seeds the store before the selection, so a first run has a name to match.
  if (!prefs().has_key(key::sworduse)) prefs().set_string(key::sworduse, seed::sworduse);
  Selectsword();
}

void Weaponman::Selectsword() {
  const std::string& chosen = prefs().get_string(key::sworduse);
  // Runs through the whole list even after a match, because the remaining swords still have to be
  // switched off.
  for (const Ref<SceneObject>& sword : swords) {
    if (!sword) continue;
    bool match = sword->name() == chosen;
    sword->set_active(match);
    if (!match) continue;
    activesword = sword;
    Placement* trail = sword->placement().find_child(name::Swordtrail);
    // A sword without a trail child empties the cache, so the former sword's trail is not toggled
    // in its place.
    activetrail = trail ? &trail->object() : nullptr;
  }
}

void Weaponman::Activatetrail() { set_shown(activetrail, true); }

void Weaponman::Deactivatetrail() { set_shown(activetrail, false); }

void Weaponman::every_step() {
  if (!weponpos) return;
  placement().set_position(weponpos->placement().position());
  placement().set_rotation(weponpos->placement().rotation());
}

void Weaponman::on_trigger_entry(Collider& other) {
  kill_or_remove_arrow(*this, other.object(), kWeaponKillPoints);
}

}  // namespace pa
