/*
 * Sorts each trigger contact by the touched object's tag and passes the result to the hero root as
 * a message. Pickups and arrows are deactivated, enemy weapons and obstacles lose only their box,
 * and enemies are told to die. Weapon contacts go through Blow, which drops them during an attack.
 * Nothing is handled while the hero is dead.
 */
#include "game/runner/hero/Playerman.h"

#include "engine/physics/collider.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/inspector.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"
#include "game/runner/hero/Playercntl.h"
#include "game/runner/hero/hero_messages.h"

namespace pa {

void Playerman::inspect(Inspector& in) const { in.field("isleft", isleft); }

void Playerman::on_trigger_entry(Collider& other) {
  if (Playercntl::death) return;
  SceneObject& touched = other.object();
  SceneObject* root = hero_root(*this);
  if (!root) return;
  World& w = world();
  // Deactivates the item before sending, so one pickup cannot be collected twice.
  auto pickup = [&](std::string_view message, const Value& arg = {}) {
    touched.set_active(false);
    w.send_message(*root, message, arg);
  };
  const std::string& t = touched.tag();
  if (t == tag::flyup) {
    pickup(msg::OnFlyUP);
  } else if (t == tag::shield) {
    pickup(msg::OnShield);
  } else if (t == tag::collectable) {
    pickup(msg::OnCollect);
  } else if (t == tag::lifesaver) {
    pickup(msg::OnLifesaver);
  } else if (t == tag::armour) {
    // The stored heal value is a percentage: 25 becomes 0.25 of a full bar.
    pickup(msg::OnArmour, static_cast<float>(prefs().get_int(key::healvalue)) * 0.01f);
  } else if (t == tag::gift) {
    pickup(msg::OnGift, kGiftPoints);
  } else if (t == tag::arrow) {
    touched.set_active(false);
    Blow(touched);
  } else if (t == tag::enemyweapon) {
    disable_box(touched);
    Blow(touched);
  } else if (t == tag::enemy || t == tag::enemyarch) {
    w.send_message(touched, msg::Enemydie);
    w.send_message(*root, msg::KillEnemy, t == tag::enemy ? kBodyKillPoints : kArchKillPoints);
  } else if (t == tag::obstacle1 || t == tag::obstacle2) {
    disable_box(touched);
    w.send_message(*root, msg::Ondie);
  }
}

void Playerman::Blow(SceneObject& weapon) {
  // True when the hero stands to the right of the weapon, so the blow came from the left: hero at
  // x = 1, weapon at -1.
  isleft = placement().position().x > weapon.placement().position().x;
  if (Playercntl::playerattacking) return;
  if (SceneObject* root = hero_root(*this)) world().send_message(*root, msg::Hitbyenemy, isleft);
}

}  // namespace pa
