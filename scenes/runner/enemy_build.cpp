// The road's adversaries: the melee enemy, the bike enemy, the hammer monster and the cars.
#include "engine/anim/animation_player.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"
#include "game/runner/hero/Gofront.h"
#include "game/runner/world/CarColorchange.h"
#include "game/runner/world/Enemyarch.h"
#include "game/runner/world/Enemyman.h"
#include "game/runner/world/Obstaclehammermon.h"
#include "scenes/runner/figures.h"
#include "scenes/runner/runner_build.h"

namespace pa::runner {
namespace {

/// Red sparks that the enemy's death switches on.
void death_sparks(SceneObject& o) {
  o.add_component<ParticleSystem>(ParticleSettings{.lifetime = {0.4f, 0.8f},
                                                   .start_speed = {3, 6},
                                                   .start_size = {0.2f, 0.4f},
                                                   .start_color = Color::rgb8(255, 80, 40),
                                                   .gravity_modifier = 0.5f,
                                                   .shape = EmitterShape::sphere,
                                                   .radius = 0.5f})
      .set_emission_rate(0);
}

}  // namespace

SceneObject& build_melee_enemy(World& w, SceneObject& parent) {
  const Clips& c = runner_clips();
  SceneObject& enemy = group(w, parent, "enemy");
  enemy.set_tag(std::string(tag::enemy));
  auto& box = enemy.add_component<BoxCollider>();
  box.set_size({1, 2, 1});
  box.set_center({0, 1, 0});
  death_sparks(enemy);

  SceneObject& bodymesh = group(w, enemy, "bodymesh");
  shaped(w, bodymesh, "torso", figures::brute_body(colour::enemy), {});
  shaped(w, bodymesh, "head", figures::brute_head(), {0, 1.98f, 0.04f});
  limb(w, bodymesh, "legL", {-0.2f, 0.9f, 0}, {0.22f, 0.9f}, colour::tyre);
  limb(w, bodymesh, "legR", {0.2f, 0.9f, 0}, {0.22f, 0.9f}, colour::tyre);
  limb(w, bodymesh, "armL", {-0.48f, 1.65f, 0}, {0.22f, 0.75f}, colour::enemy);
  limb(w, bodymesh, "armR", {0.48f, 1.65f, 0}, {0.22f, 0.75f}, colour::enemy);

  // The club: its trigger is what hurts the hero.
  SceneObject& weapon = group(w, enemy, "weapon", {0.55f, 1.4f, 0.3f});
  weapon.set_tag(std::string(tag::enemyweapon));
  auto& club = weapon.add_component<BoxCollider>();
  club.set_trigger(true);
  club.set_size({0.5f, 0.5f, 1.6f});
  club.set_center({0, 0, 0.8f});
  shaped(w, weapon, "club", figures::club(), {});

  // Far away only this stand-in of few parts is drawn: the same figure, roughly.
  SceneObject& lodplane = group(w, enemy, "lodplane");
  part(w, lodplane, "body", Primitive::box, {0, 1.2f, 0}, {0.8f, 1.1f, 0.45f}, colour::enemy);
  part(w, lodplane, "head", Primitive::sphere, {0, 1.95f, 0}, {0.45f, 0.45f, 0.45f}, colour::skin);
  part(w, lodplane, "legs", Primitive::box, {0, 0.4f, 0}, {0.55f, 0.8f, 0.25f}, colour::tyre);
  shadow(w, enemy, {1.2f, 1.2f});

  add_clips(enemy, {c.run, c.attack1, c.die2}, false);
  auto& script = enemy.add_component<Enemyman>();
  script.bodymesh = bodymesh;
  script.weapon = weapon;
  script.lodplane = lodplane;
  bodymesh.set_active(false);
  weapon.set_active(false);
  return enemy;
}

SceneObject& build_bike_enemy(World& w, SceneObject& parent) {
  const Clips& c = runner_clips();
  SceneObject& enemy = group(w, parent, "enemyarch");
  enemy.set_tag(std::string(tag::enemyarch));
  auto& box = enemy.add_component<BoxCollider>();
  box.set_size({1, 2, 2.2f});
  box.set_center({0, 1, 0});
  death_sparks(enemy);

  SceneObject& bike = build_bike(w, enemy, Color::rgb8(60, 60, 70));
  SceneObject& rider = build_rider(w, enemy, colour::enemy);
  // A dark helmet with horns: the enemy reads as a rival rider, not the hero.
  SceneObject& head =
      rider_head(w, group(w, descendant(rider, "torso"), "neck", {0, 0.7f, 0}), colour::tyre);
  shaped(w, head, "horns", figures::helmet_horns(), {0, 0.16f, 0});
  shadow(w, enemy, {1.2f, 2.6f});
  SceneObject& hand = descendant(rider, "armR/hand");
  add_clips(hand, {c.smhand1}, false);

  SceneObject& weapon = group(w, enemy, "weapon", {0, 1, 0});
  weapon.set_tag(std::string(tag::arrow));
  auto& mace = weapon.add_component<BoxCollider>();
  mace.set_trigger(true);
  mace.set_size({1, 1, 1.5f});
  shaped(w, weapon, "mace", figures::mace(), {});
  weapon.set_active(false);

  SceneObject& ragdoll = group(w, enemy, "bikeragdoll", {0, 0.4f, 0});
  auto& body = ragdoll.add_component<Body>();
  body.set_mass(40);
  auto& shape = ragdoll.add_component<BoxCollider>();
  shape.set_trigger(true);
  shape.set_size({0.4f, 0.8f, 1.6f});
  shaped(w, ragdoll, "frame", figures::bike_frame(Color::rgb8(60, 60, 70)), {0, -0.75f, 0},
         {0, 0, 70});
  ragdoll.set_active(false);

  auto& script = enemy.add_component<Enemyarch>();
  script.hand = hand;
  script.weapon = weapon;
  script.rovane = rider;
  script.dirtbike = bike;
  script.bikeragdoll = ragdoll;
  return enemy;
}

SceneObject& build_hammer_monster(World& w, SceneObject& parent) {
  const Clips& c = runner_clips();
  SceneObject& monster = group(w, parent, "hammermonster");
  monster.set_tag(std::string(tag::obstacle2));
  auto& box = monster.add_component<BoxCollider>();
  box.set_size({1.6f, 2.8f, 1.6f});
  box.set_center({0, 1.4f, 0});
  shaped(w, monster, "base", figures::snow_monster(), {});
  shadow(w, monster, {2.2f, 2.2f});

  // The hammer swings from the shoulder across the road; its head is the hit volume.
  SceneObject& hammer = group(w, monster, "hammer", {0.7f, 2.2f, 0});
  SceneObject& swing = group(w, hammer, "swing");
  shaped(w, swing, "hammerhead", figures::hammer(), {});
  SceneObject& hit = group(w, swing, "hammerhit", {2.4f, 0, 0});
  hit.set_tag(std::string(tag::enemyweapon));
  auto& hit_box = hit.add_component<BoxCollider>();
  hit_box.set_trigger(true);
  hit_box.set_size({1, 1, 1.4f});
  add_clips(hammer, {c.snowmanattack1}, false);

  SceneObject& brain = group(w, monster, "brain", {0, 2.85f, 0});
  auto& voice = brain.add_component<SoundSource>();
  voice.set_spatial(true);
  voice.set_distances(5, 80);
  auto& script = brain.add_component<Obstaclehammermon>();
  script.monstersound = runner_sounds().monster;
  script.weapon = hammer;
  return monster;
}

SceneObject& build_car(World& w, SceneObject& parent) {
  SceneObject& car = group(w, parent, "car");
  car.set_tag(std::string(tag::obstacle1));
  auto& box = car.add_component<BoxCollider>();
  box.set_size({1.9f, 1.5f, 4});
  box.set_center({0, 0.9f, 0});
  car.add_component<Gofront>();
  SceneObject& body = shaped(w, car, "body", figures::car_body(), {});
  body.add_component<CarColorchange>().cartextures = car_textures();
  shaped(w, car, "cabin", figures::car_cabin(), {});
  for (float x : {-0.95f, 0.95f}) {
    for (float z : {-1.3f, 1.3f}) wheel(w, car, "wheel", {x, 0.38f, z}, 0.38f);
  }
  shadow(w, car, {2.6f, 4.8f});
  return car;
}

}  // namespace pa::runner
