/*
 * Carries a pooled rider through one life: Enemyborn resets it, every_frame rides it forward,
 * every_step steers it sideways and starts the strike, and Enemydie swaps the bike for the
 * ragdoll. The die flag stops riding and steering, while the attack flag limits a life to one
 * scheduled strike. Both are cleared only by Enemyborn.
 */
#include "game/runner/world/Enemyarch.h"

#include <cmath>

#include "engine/anim/animation_player.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/inspector_ref.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"
#include "game/runner/clip_names.h"
#include "game/runner/object_helpers.h"

namespace pa {

namespace {
constexpr std::string_view kLog = "Enemyarch";

}  // namespace

const OperationList& Enemyarch::operations() const {
  static const OperationList table = {
      op(msg::Enemyborn, &Enemyarch::Enemyborn),
      op(msg::Enemydie, &Enemyarch::Enemydie),
      op(call::Arrowshoot, &Enemyarch::Arrowshoot),
      op(call::SelfD, &Enemyarch::SelfD),
  };
  return table;
}

void Enemyarch::inspect(Inspector& in) const {
  in.field("playermain", playermain);
  in.field("enemylookat", enemylookat);
  in.field("attack", attack);
  in.field("die", die);
  in.field("enemydirx", enemydirx);
  in.field("enemydirz", enemydirz);
}

// The hero is the parent of the tagged look-at object. The search repeats on each call until that
// object is found, after which both references are cached; a tagged object without a parent leaves
// the result null.
SceneObject* Enemyarch::Hero() {
  if (!enemylookat) {
    enemylookat = world().find_with_tag(tag::enemylookat);
    if (enemylookat && enemylookat->placement().parent()) {
      playermain = &enemylookat->placement().parent()->object();
    }
  }
  return playermain.get();
}

void Enemyarch::before_first_frame() {
  if (!Hero())
    log::warning(kLog, "no hero under an object tagged \"enemylookat\"; the rider idles");
}

// Undoes what Enemydie changed (collider, emission, bike and ragdoll) and moves the weapon back
// from the side where the last strike put it.
void Enemyarch::Enemyborn() {
  attack = false;
  die = false;
  if (auto* box = object().get_component<BoxCollider>()) box->set_enabled(true);
  if (auto* ps = object().get_component<ParticleSystem>()) ps->set_emission_rate(0);
  set_shown(bikeragdoll, false);
  set_shown(dirtbike, true);
  if (auto* anim = anim_of(rovane)) anim->play(clip::bike_idle1);
  if (weapon) weapon->placement().set_local_position({0, 1, 0});
}

void Enemyarch::every_frame() {
  SceneObject* hero = Hero();
  if (!hero || die) return;
  // The gap is signed: a rider at z 130 with the hero at 100 is 30 ahead and rides on, one 50 or
  // more ahead waits, and one behind the hero also keeps riding.
  if (placement().position().z - hero->placement().position().z < kRideGap) {
    placement().translate({0, 0, kRideSpeed * world().time().delta_time()});
  }
}

void Enemyarch::every_step() {
  SceneObject* hero = Hero();
  if (!hero) return;
  Vec3 own = placement().position();
  Vec3 target = hero->placement().position();
  // Measured before the die check, so the inspected distances stay current after death.
  enemydirx = std::fabs(own.x - target.x);
  enemydirz = std::fabs(own.z - target.z);
  if (die) return;
  float dt = world().time().delta_time();
  bool right_of_hero = own.x > target.x;
  if (enemydirz < kRange) {
    log::info(kLog, "enemy in range");
    // Holds a sideways gap of 2: a gap of 1.5 widens at 2 units per second, a gap of 4 closes at
    // 7, and exactly 2 is left alone.
    if (enemydirx < kSideGap) {
      placement().translate({(right_of_hero ? 1.0f : -1.0f) * kBackOffSpeed * dt, 0, 0});
    } else if (enemydirx > kSideGap) {
      placement().translate({(right_of_hero ? -1.0f : 1.0f) * kCloseSpeed * dt, 0, 0});
    }
  }
  if (enemydirz < kStrikeAhead && !attack && enemydirx < kStrikeSide) {
    // Set before the call is scheduled, so later steps inside the strike zone cannot schedule
    // another. A rider 15 away along the road and 3 to the side qualifies; without an animation
    // player on the hand the delay is 0.
    attack = true;
    auto* anim = anim_of(hand);
    call_later(call::Arrowshoot, anim ? anim->clip_length(clip::smhand1) : 0.0f);
  }
}

void Enemyarch::Arrowshoot() {
  if (SceneObject* hero = Hero()) world().send_message(*hero, msg::Enemyattack);
  int n = random().range_int(1, 3);
  // Calling Hero() first fills playermain, and the short circuit keeps a missing hero from being
  // dereferenced. A rider to the right of the hero strikes left, with the weapon at -0.8.
  bool right_of_hero = Hero() && placement().position().x > playermain->placement().position().x;
  if (weapon) weapon->placement().set_local_position({right_of_hero ? -0.8f : 0.8f, 1, 0});
  if (auto* anim = anim_of(rovane)) {
    if (right_of_hero) {
      anim->play(n == 1 ? clip::left_punch : clip::left_kick);
    } else {
      anim->play(n == 1 ? clip::right_punch : clip::right_kick);
    }
  }
  set_shown(weapon, true);
}

void Enemyarch::Enemydie() {
  die = true;
  if (auto* box = object().get_component<BoxCollider>()) box->set_enabled(false);
  if (auto* ps = object().get_component<ParticleSystem>()) {
    ps->set_emission_enabled(true);
    ps->set_emission_rate(20);
  }
  set_shown(dirtbike, false);
  set_shown(bikeragdoll, true);
  if (bikeragdoll) {
    if (auto* body = bikeragdoll->get_component<Body>()) body->set_velocity({0, 10000, 0});
  }
  call_later(call::SelfD, delay::SelfD);
}

// Changes nothing when the delayed call arrives; within this class the ragdoll stays shown until
// the next Enemyborn.
void Enemyarch::SelfD() {}

}  // namespace pa
