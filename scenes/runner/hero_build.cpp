// The hero "Playermain": a fighter in the saddle of a war-horse, the trigger router,
// shield, sword holder, power effects, aim point, wreck, dust and the ride sounds.
#include <cmath>
#include <map>

#include "engine/anim/animation_player.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"
#include "game/runner/hero/Playercntl.h"
#include "game/runner/hero/Playerman.h"
#include "game/runner/hero/Powerattack.h"
#include "game/runner/hero/Ridefeedback.h"
#include "game/runner/hero/Shieldman.h"
#include "game/runner/hero/Weaponman.h"
#include "scenes/runner/figures.h"
#include "scenes/runner/runner_build.h"

namespace pa::runner {
namespace {

/// The character's head and cape on the rider's torso.
SceneObject& build_varnak(World& w, SceneObject& torso) {
  const Clips& c = runner_clips();
  SceneObject& varnak = group(w, torso, "varnak", {0, 0.7f, 0});
  rider_head(w, varnak, colour::hero);
  SceneObject& cape = group(w, varnak, "cape", {0, -0.06f, -0.17f}, {15, 0, 0});
  shaped(w, cape, "cloth", figures::cape(colour::cape), {});
  add_clips(varnak, {c.varnakidle1, c.varnakcrouch}, false);
  return varnak;
}

/// The war-horse the rider sits on, with its neck and the two collision objects. It sits in
/// the mount, so steering leans horse and rider together and the mount's rearing lifts both.
SceneObject& build_horse(World& w, SceneObject& chassis, Hero& hero) {
  const Clips& c = runner_clips();
  Playercntl& p = *hero.control;
  SceneObject& horse = group(w, chassis, "horse");
  SceneObject& rig = group(w, horse, "rig");
  shaped(w, rig, "body", figures::horse_body(colour::hero), {});
  for (auto [name, x, z] :
       {std::tuple{"legFL", -0.17f, 0.58f}, std::tuple{"legFR", 0.17f, 0.58f},
        std::tuple{"legBL", -0.17f, -0.58f}, std::tuple{"legBR", 0.17f, -0.58f}}) {
    SceneObject& leg = group(w, rig, name, {x, 1.1f, z});
    shaped(w, leg, "mesh", figures::horse_leg(), {});
  }
  shaped(w, rig, "tail", figures::horse_tail(), {0, 1.44f, -0.84f});
  SceneObject& neckpivot = group(w, rig, "horseneck", {0, 1.45f, 0.8f});
  SceneObject& neck = group(w, neckpivot, "neck", {}, {-30, 0, 0});
  shaped(w, neck, "mesh", figures::horse_neck_and_head(), {});
  add_clips(neckpivot, {c.neck_rotate}, false);
  add_clips(horse, {c.horse_galloping, c.horse_jump, c.horse_death}, false);

  SceneObject& colneck = group(w, rig, "colneck", {0, 1.4f, 0.7f});
  SceneObject& colbody = group(w, rig, "colbody", {0, 0.9f, 0});
  for (SceneObject* col : {&colneck, &colbody}) {
    auto& box = col->add_component<BoxCollider>();
    box.set_trigger(true);
    box.set_size({0.4f, 0.5f, 0.6f});
  }
  // The mane and the saddle ride on the collision objects, so their clips show.
  shaped(w, colneck, "mane", figures::horse_mane(), {0, 0.08f, 0.02f}, {-24, 0, 0});
  static const MeshPtr saddlecloth = MeshBuilder()
                                         .color(colour::cape)
                                         .rounded_box({0.7f, 0.05f, 0.6f}, 0.025f, 1)
                                         .color(colour::gold)
                                         .at({0, -0.005f, 0})
                                         .rounded_box({0.74f, 0.04f, 0.64f}, 0.02f, 1)
                                         .build("saddlecloth");
  shaped(w, colbody, "saddlecloth", saddlecloth, {0, 0.7f, -0.12f});
  add_clips(colneck, {c.nechcolanim}, false);
  add_clips(colbody, {c.bodycolanim}, false);
  p.horse = horse;
  p.horseneck = neckpivot;
  p.colneck = colneck;
  p.colbody = colbody;
  return rig;
}

/// The mount "dirtbike": the horse with the rider in the saddle, boots in the stirrups.
SceneObject& build_mount(World& w, SceneObject& model, Hero& hero) {
  const Clips& c = runner_clips();
  SceneObject& mount = group(w, model, "dirtbike");
  SceneObject& chassis = group(w, mount, "chassis");
  SceneObject& rig = build_horse(w, chassis, hero);
  SceneObject& saddle = group(w, rig, "saddle", {0, 1.62f, -0.15f});
  static const MeshPtr seat = MeshBuilder()
                                  .color(colour::wood)
                                  .rounded_box({0.46f, 0.12f, 0.58f}, 0.05f, 1)
                                  .at({0, 0.08f, -0.25f})
                                  .rounded_box({0.4f, 0.12f, 0.1f}, 0.04f, 1)
                                  .build("saddle");
  shaped(w, saddle, "seat", seat, {});
  static const MeshPtr boot = MeshBuilder()
                                  .color(colour::tyre)
                                  .capsule({0, 0.16f, 0}, {0, -0.1f, 0}, 0.08f, 8)
                                  .at({0, -0.15f, 0.05f})
                                  .rounded_box({0.15f, 0.1f, 0.3f}, 0.05f, 1)
                                  .build("boot");
  for (float x : {-0.38f, 0.38f}) shaped(w, saddle, "boot", boot, {x, -0.45f, 0.1f});
  SceneObject& rider = build_rider(w, saddle, colour::hero, {0, 0.05f, 0});
  add_clips(mount, {c.bike_wheele}, false);
  hero.control->dirtbike = mount;
  hero.control->rovane = rider;
  return rider;
}

/// The crash shown at death: the horse down on its side, the rider thrown onto the road ahead,
/// and a cloud of dust; its own clip plays the fall as it appears.
SceneObject& build_wreck(World& w, SceneObject& model) {
  SceneObject& wreck = group(w, model, "bikeragdoll");
  SceneObject& horse = group(w, wreck, "fallenhorse");
  // The standing horse laid on its side: its body's middle comes down to the road.
  const Quat on_side = Quat::euler(0, 0, 90);
  SceneObject& lying = group(w, horse, "lying");
  lying.placement().set_local_rotation(on_side);
  lying.placement().set_local_position(Vec3{0, 0.36f, 0} - on_side * Vec3{0, 1.3f, 0});
  shaped(w, lying, "body", figures::horse_body(colour::hero), {});
  // The legs on the road side reach out, front ones forward and hind ones back; the upper two
  // are folded at the knee, as a fallen horse tucks them.
  for (auto [x, z, swing, spread] :
       {std::tuple{-0.17f, 0.58f, -50.0f, -8.0f}, std::tuple{0.17f, 0.58f, -20.0f, 12.0f},
        std::tuple{-0.17f, -0.58f, 35.0f, -8.0f}, std::tuple{0.17f, -0.58f, 15.0f, 12.0f}}) {
    const bool upper = x > 0;
    shaped(w, lying, "leg", upper ? figures::horse_leg_folded() : figures::horse_leg(),
           {x, 1.1f, z}, {swing, 0, spread});
  }
  // The neck stretched along the road, the head resting on it.
  shaped(w, lying, "neck", figures::horse_neck_and_head(), {0, 1.42f, 0.8f}, {-78, 0, -12});
  shaped(w, lying, "tail", figures::horse_tail(), {0, 1.44f, -0.84f}, {20, 0, 0});
  SceneObject& rider = group(w, wreck, "thrownrider");
  // Flat on his back, head towards the road ahead, arms and legs flung out.
  shaped(w, rider, "cape", figures::cape(colour::cape), {0, 0.1f, 0.38f}, {95, 0, 0});
  shaped(w, rider, "chest", figures::torso(colour::hero), {0, 0.18f, -0.3f}, {90, 0, 0});
  shaped(w, rider, "helmet", figures::head(colour::hero), {0, 0.22f, 0.66f}, {80, 0, 0});
  for (float side : {-1.0f, 1.0f}) {
    limb(w, rider, "arm", {side * 0.3f, 0.2f, 0.28f}, {0.2f, 0.7f}, colour::hero)
        .placement()
        .set_local_euler_angles({20, 0, side * 75});
    limb(w, rider, "leg", {side * 0.12f, 0.16f, -0.3f}, {0.2f, 0.8f}, colour::tyre)
        .placement()
        .set_local_euler_angles({95, side * 18, 0});
  }
  wreck
      .add_component<ParticleSystem>(
          ParticleSettings{.duration = 1,
                           .looping = false,
                           .lifetime = {0.6f, 1.2f},
                           .start_speed = {2, 4},
                           .start_size = {0.5f, 0.9f},
                           .start_color = Color::rgb8(170, 150, 120, 150),
                           .end_color = Color::white().with_alpha(0),
                           .end_size = 2.5f,
                           .shape = EmitterShape::sphere,
                           .radius = 0.8f,
                           .blend = BlendMode::alpha})
      .set_emission_rate(0);
  wreck.get_component<ParticleSystem>()->add_burst({.time = 0, .count = 40});
  add_clips(wreck, {runner_clips().wreck_tumble}, true);
  wreck.set_active(false);
  return wreck;
}

/// A ring of light `radius` wide on the ground: bright at the rim, a faint glow inside.
TexturePtr ring_glow() {
  static const TexturePtr texture = [] {
    constexpr int kSize = 128;
    auto t = std::make_shared<Texture>(kSize, kSize, Color::clear(), "ringglow");
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1;
        const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
        const float d = std::sqrt(dx * dx + dy * dy), off = (d - 0.86f) / 0.07f;
        const float alpha = std::exp(-off * off) + 0.05f * clamp01(1 - d);
        t->set_pixel(x, y, Color::white().with_alpha(clamp01(d < 1 ? alpha : 0)));
      }
    }
    return t;
  }();
  return texture;
}

/// A wall of light rising from the ground and fading out above.
TexturePtr rising_glow() {
  static const TexturePtr texture = textures::gradient(Color::white().with_alpha(0.9f),
                                                       Color::white().with_alpha(0), true, 4, 64);
  return texture;
}

/// The power effect that kills what it touches, for one second after a power attack: a ring
/// of light on the road around the hero with a low wall of it rising and flames on the ring,
/// all on the ground, so the chase camera sees it around the rider and not through it.
SceneObject& build_power(World& w, SceneObject& root, std::string name, Color glow, float radius) {
  SceneObject& power = group(w, root, name, {0, 1, 0});
  auto glowing = [&](SceneObject& o, TexturePtr texture) {
    Material& m = o.get_component<MeshRenderer>()->material();
    m.set_main_texture(std::move(texture));
    m.blend = BlendMode::additive;
    m.unlit = true;
    m.double_sided = true;
  };
  glowing(part(w, power, "ring", Primitive::plane, {0, -0.93f, 0},
               {radius * 2.3f / 10, 1, radius * 2.3f / 10}, glow.with_alpha(1)),
          ring_glow());
  const Vec2 wall_profile[] = {{radius, 0}, {radius, 1.4f}};
  static std::map<float, MeshPtr> walls;
  MeshPtr& wall = walls[radius];
  if (!wall) wall = MeshBuilder().lathe(wall_profile, 40, 40, true).build("powerwall");
  glowing(shaped(w, power, "wall", wall, {0, -0.95f, 0}, {}, glow.with_alpha(0.5f)), rising_glow());
  auto& sphere = power.add_component<SphereCollider>();
  sphere.set_trigger(true);
  sphere.set_radius(radius);
  power.add_component<Powerattack>().keyname = name;
  // Flames licking up from the ring.
  SceneObject& flames = group(w, power, "flames", {0, -0.9f, 0}, {-90, 0, 0});
  flames
      .add_component<ParticleSystem>(ParticleSettings{.lifetime = {0.35f, 0.7f},
                                                      .start_speed = {1.5f, 3.5f},
                                                      .start_size = {0.18f, 0.4f},
                                                      .start_color = glow.with_alpha(0.8f),
                                                      .end_color = Color{1, 0.6f, 0.3f, 0},
                                                      .end_size = 0.3f,
                                                      .cone_angle = 8,
                                                      .radius = radius})
      .set_emission_rate(110);
  power.set_active(false);
  return power;
}

}  // namespace

Hero build_hero(World& w) {
  const Sounds& s = runner_sounds();
  const Clips& c = runner_clips();
  SceneObject& root = w.create_object(std::string(name::Playermain));
  Hero hero{&root, &root.add_component<Playercntl>()};
  Playercntl& p = *hero.control;
  p.movespeed = 9;
  p.moveboundary = kMoveBoundary;

  auto& body = root.add_component<Body>();
  body.set_use_gravity(false);
  body.set_freeze_rotation(FreezeRotation::all);
  auto& music = root.add_component<SoundSource>();
  music.set_clip(s.ridemusic);
  music.set_loop(true);
  music.set_volume(0.6f);
  music.set_play_on_awake(true);
  add_clips(root, {c.player_go_up}, false);

  // The model: everything seen, lifted as one by "player go up".
  SceneObject& model = group(w, root, "model");
  SceneObject& rider = build_mount(w, model, hero);
  p.varnak = build_varnak(w, descendant(rider, "torso"));
  p.bikeragdoll = build_wreck(w, model);
  shadow(w, root, {1.1f, 2.6f});

  SceneObject& dust = group(w, model, "dustpart", {0, 0.15f, -1.2f}, {0, 180, 0});
  dust.add_component<ParticleSystem>(
          ParticleSettings{.lifetime = {0.3f, 0.6f},
                           .start_speed = {2, 4},
                           .start_size = {0.15f, 0.35f},
                           .start_color = Color::rgb8(180, 150, 110, 110),
                           .end_color = Color::white().with_alpha(0),
                           .end_size = 2,
                           .blend = BlendMode::alpha})
      .set_emission_rate(30);
  p.dustpart = dust;

  SceneObject& engine = group(w, root, "enginesound");
  auto& engine_sound = engine.add_component<SoundSource>();
  engine_sound.set_clip(s.engine);
  engine_sound.set_loop(true);
  engine_sound.set_volume(0.5f);
  p.enginesoundsource = engine_sound;

  // The trigger router: what it touches is sorted by tag.
  SceneObject& trigger = group(w, root, "playertrigger");
  auto& box = trigger.add_component<BoxCollider>();
  box.set_trigger(true);
  box.set_size({1.2f, 2, 2.4f});
  box.set_center({0, 1, 0});
  trigger.add_component<Playerman>();

  // Shield: follows a point over the saddle, stays up for the stored shield time.
  SceneObject& shieldpos = group(w, model, "shieldpos", {0, 1.5f, 0});
  SceneObject& shield = group(w, root, "shield");
  auto& bubble = shield.add_component<MeshRenderer>(meshes::sphere(1.7f, 24, 12),
                                                    Material(Color::rgb8(120, 220, 255, 90)));
  bubble.material().blend = BlendMode::alpha;
  auto& shell = shield.add_component<SphereCollider>();
  shell.set_trigger(true);
  shell.set_radius(1.9f);
  shield.add_component<Shieldman>().shieldpos = shieldpos;
  shield.set_active(false);
  p.shield = shield;

  // Sword holder: follows the rider's hand; its child "weapon" is the swing's hit volume and
  // belongs to the holder's own body, so the holder hears what the swing touches. The swords
  // it chooses from sit in the hand itself, so they go down with the rider.
  SceneObject& holder = group(w, root, "swordholder");
  holder.add_component<Body>().set_kinematic(true);
  auto& swords = holder.add_component<Weaponman>();
  SceneObject& hand = descendant(rider, "armR/hand/weponpos");
  swords.weponpos = hand;
  for (auto [sword_name, blade] :
       {std::pair{"sword1", colour::metal}, std::pair{"sword2", colour::gold}}) {
    SceneObject& sword = group(w, hand, sword_name, {}, {-30, 0, 0});
    shaped(w, sword, "blade", figures::sword(blade), {});
    SceneObject& trail = part(w, sword, std::string(name::Swordtrail), Primitive::quad,
                              {0, 0, 0.7f}, {0.02f, 0.5f, 1.0f}, Color::rgb8(255, 255, 255, 120));
    trail.get_component<MeshRenderer>()->material().blend = BlendMode::additive;
    trail.set_active(false);
    swords.swords.push_back(sword);
  }
  SceneObject& weapon = group(w, holder, "weapon");
  auto& hit = weapon.add_component<BoxCollider>();
  hit.set_trigger(true);
  hit.set_size({2.5f, 2.5f, 3});
  hit.set_enabled(false);
  p.weapon = weapon;

  p.power1 = build_power(w, root, std::string(key::power1), Color::rgb8(255, 90, 40, 110), 5);
  p.power2 = build_power(w, root, std::string(key::power2), Color::rgb8(80, 140, 255, 110), 7);

  // Sparks around the rider for every kill and pickup; the feedback script picks the colour.
  SceneObject& sparks = group(w, root, "feedbacksparks", {0, 1.8f, 0.5f});
  sparks
      .add_component<ParticleSystem>(ParticleSettings{.lifetime = {0.3f, 0.6f},
                                                      .start_speed = {4, 8},
                                                      .start_size = {0.15f, 0.3f},
                                                      .gravity_modifier = 0.6f,
                                                      .shape = EmitterShape::sphere,
                                                      .radius = 0.6f})
      .set_emission_rate(0);
  root.add_component<Ridefeedback>().sparks = sparks;

  SceneObject& aim = group(w, root, std::string(name::Enemylookat), {0, 0, 0.5f});
  aim.set_tag(std::string(tag::enemylookat));
  group(w, root, "camlookat", {0, 1, 9});

  p.bladesound = s.blade;
  p.hitsound = s.hit;
  p.diesound = s.die;
  p.enemydiesound = s.enemydie;
  p.coinsound = s.coin;
  p.power1sound = s.power1;
  p.power2sound = s.power2;
  p.itemsound = s.item;
  p.enemyattack = s.enemyattack;
  p.santaho = s.santaho;
  return hero;
}

}  // namespace pa::runner
