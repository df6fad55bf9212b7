#include "game/runner/world/Enemyman.h"

#include "engine/anim/animation_player.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/inspector_ref.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"
#include "game/runner/clip_names.h"
#include "game/runner/object_helpers.h"
#include "game/runner/world/rearm.h"

namespace pa {

namespace {
// Made with the program: the first call comes with the first enemy's birth, mid-ride.
const OperationList kOperations = {
    op(msg::Enemyborn, &Enemyman::Enemyborn),
    op(msg::Enemydie, &Enemyman::Enemydie),
    op(call::SelfD, &Enemyman::SelfD),
};
}  // namespace

const OperationList& Enemyman::operations() const { return kOperations; }

void Enemyman::inspect(Inspector& in) const {
  in.field("playermain", playermain);
  in.field("enmydir", enmydir);
  in.field("attack", attack);
  in.field("die", die);
}

// Searches again on each call until the tagged object turns up, then keeps it.
SceneObject* Enemyman::Target() {
  if (!playermain) playermain = world().find_with_tag(tag::enemylookat);
  return playermain.get();
}

ParticleSystem* Enemyman::Particles() const { return object().get_component<ParticleSystem>(); }

void Enemyman::before_first_frame() {
  if (auto* anim = object().get_component<AnimationPlayer>()) {
    // Looping lets the single play call in every_step keep the weapon swinging for the rest of the
    // attack.
    anim->set_wrap_mode(clip::attack1, WrapMode::loop);
  }
  if (!Target())
    log::warning("Enemyman", "no object tagged \"enemylookat\"; the enemy stands still");
}

void Enemyman::ShowFullModel() {
  set_shown(lodplane, false);
  set_shown(bodymesh, true);
  set_shown(weapon, true);
}

void Enemyman::Enemyborn() {
  log::info("Enemyman", "Enemyborn");
  set_shown(bodymesh, false);
  set_shown(weapon, false);
  set_shown(lodplane, true);
  if (SceneObject* t = Target()) placement().look_at(t->placement().position());
  attack = false;
  die = false;
  if (auto* anim = object().get_component<AnimationPlayer>()) anim->play(clip::run);
  if (auto* box = object().get_component<BoxCollider>()) box->set_enabled(true);
  rearm_weapons(object());
  if (auto* ps = Particles()) ps->set_emission_rate(0);
}

void Enemyman::every_step() {
  SceneObject* t = Target();
  if (!t) return;
  // Stored before the early return because Enemydie reads it to tell how far away the enemy was.
  enmydir = placement().position() - t->placement().position();
  float distance = enmydir.length();
  if (die || !(distance < kWakeDistance)) return;
  float dt = world().time().delta_time();
  // At distance 12 the enemy turns to the target and, in a 0.02 s step, advances 10 * 0.02 = 0.2
  // units. Below 4 the attack flag is set, and from the next step it drifts at 2 units per second
  // without aiming again.
  if (!attack) {
    placement().look_at(t->placement().position());
    ShowFullModel();
    placement().translate({0, 0, kChargeSpeed * dt});
  } else {
    placement().translate({0, 0, kDriftSpeed * dt});
  }
  if (distance < kAttackDistance && !attack) {
    attack = true;
    if (auto* anim = object().get_component<AnimationPlayer>()) anim->play(clip::attack1);
  }
}

void Enemyman::Enemydie() {
  die = true;
  // An enemy killed from 25 units away may still be showing its plane, so the full model is
  // brought up for the death clip.
  if (enmydir.length() > kWakeDistance) ShowFullModel();
  if (auto* anim = object().get_component<AnimationPlayer>()) {
    anim->set_speed(clip::die2, 3);
    anim->play(clip::die2);
  }
  placement().translate({0, 0, -2});
  if (auto* box = object().get_component<BoxCollider>()) box->set_enabled(false);
  if (auto* ps = Particles()) ps->set_emission_rate(20);
  call_later(call::SelfD, delay::SelfD);
}

// Enemyborn does not reactivate the object, so whoever starts the next life has to do that as
// well.
void Enemyman::SelfD() { object().set_active(false); }

}  // namespace pa
