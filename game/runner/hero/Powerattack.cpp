/*
 * Writes the stored stock into the optional label whenever it is enabled, and hands each trigger
 * contact to a shared helper together with the points for a weapon kill.
 */
#include "game/runner/hero/Powerattack.h"

#include "engine/prefs/preference_store.h"
#include "engine/scene/inspector_ref.h"
#include "engine/ui/graphics.h"
#include "game/runner/hero/hero_messages.h"

namespace pa {

void Powerattack::inspect(Inspector& in) const {
  in.field("keyname", keyname);
  in.field("attacknolebel", attacknolebel);
}

void Powerattack::on_enable() {
  // An effect without a label still kills; it just shows no count.
  if (!attacknolebel) return;
  if (auto* label = attacknolebel->get_component<Text>()) {
    label->text = "x " + std::to_string(prefs().get_int(keyname));
  }
}

void Powerattack::on_trigger_entry(Collider& other) {
  kill_or_remove_arrow(*this, other.object(), kWeaponKillPoints);
}

}  // namespace pa
