// One level root from its layout: platforms and lifts (tagged "level" and "lift"), walls, the
// coins under "coins", rings under their counter, checkpoints, the spawn place, the kill zone
// and the finish with its gate.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/anim/animation_player.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "game/common/Selfdestroy.h"
#include "game/common/vocabulary.h"
#include "game/tiltball/Bumper.h"
#include "game/tiltball/Conveyor.h"
#include "game/tiltball/Crumbler.h"
#include "game/tiltball/Gamelevel_config.h"
#include "game/tiltball/Gatelamps.h"
#include "game/tiltball/Icestrip.h"
#include "game/tiltball/Liftmover.h"
#include "game/tiltball/Ringglow.h"
#include "game/tiltball/Ringscount.h"
#include "game/tiltball/Ringtrig.h"
#include "game/tiltball/Windzone.h"
#include "game/tiltball/Wintrig.h"
#include "game/tiltball/csLightIntancityControl.h"
#include "game/tiltball/csPrefebMake.h"
#include "scenes/common/parts.h"
#include "scenes/common/scene_gravity.h"
#include "scenes/common/show_while_active.h"
#include "scenes/tiltball/level_art.h"
#include "scenes/tiltball/level_scene_build.h"

namespace pa::tiltball {
namespace {

constexpr float kDepth = 2.4f;
constexpr float kBallLift = 0.5f;  // a ball resting on a top face has its centre this high
constexpr float kCap = 0.03f;

struct Palette {
  Color ground, top, wall, lift;
  Look look;
};

// The ground's colour multiplies its earth texture, so it is near white.
Palette palette(Look look) {
  if (look == Look::peaks) {
    return {Color::rgb8(240, 244, 255), Color::rgb8(236, 242, 250), Color::rgb8(70, 76, 96),
            Color::rgb8(170, 150, 230), look};
  }
  if (look == Look::canyon) {
    return {Color::rgb8(255, 240, 230), Color::rgb8(232, 178, 112), Color::rgb8(120, 70, 50),
            Color::rgb8(150, 180, 230), look};
  }
  return {Color::rgb8(255, 250, 240), Color::rgb8(104, 186, 72), Color::rgb8(96, 104, 120),
          Color::rgb8(140, 190, 255), look};
}

/// A ring lying in the x-z plane around the y axis, so the camera sees it whole.
MeshPtr ring_mesh() {
  static const MeshPtr mesh = [] {
    constexpr int kAround = 32, kTube = 8;
    constexpr float kRadius = 0.85f, kTubeRadius = 0.11f;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (int i = 0; i <= kAround; ++i) {
      const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kAround;
      for (int j = 0; j <= kTube; ++j) {
        const float b = 2 * std::numbers::pi_v<float> * static_cast<float>(j) / kTube;
        const Vec3 centre{std::cos(a) * kRadius, 0, std::sin(a) * kRadius};
        const Vec3 normal{std::cos(a) * std::cos(b), std::sin(b), std::sin(a) * std::cos(b)};
        vertices.push_back(
            {.position = centre + normal * kTubeRadius,
             .normal = normal,
             .uv = {static_cast<float>(i) / kAround, static_cast<float>(j) / kTube}});
      }
    }
    for (int i = 0; i < kAround; ++i) {
      for (int j = 0; j < kTube; ++j) {
        const uint32_t a = static_cast<uint32_t>(i * (kTube + 1) + j);
        const uint32_t b = a + kTube + 1;
        indices.insert(indices.end(), {a, b, a + 1, a + 1, b, b + 1});
      }
    }
    return meshes::make("ring", std::move(vertices), std::move(indices));
  }();
  return mesh;
}

/// A solid piece of ground whose origin sits kGroundDepth behind its visible box.
SceneObject& ground(World& w, SceneObject& parent, std::string name, std::string_view tag,
                    Vec3 centre, float tilt, Vec3 size, Color body, Color top,
                    const TexturePtr& face) {
  SceneObject& o =
      group(w, parent, std::move(name), {centre.x, -kGroundDepth, centre.z}, {0, tilt, 0});
  o.set_tag(std::string(tag));
  auto& box = o.add_component<BoxCollider>();
  box.set_size(size);
  box.set_center({0, kGroundDepth, 0});
  // Earth (or rock) under a bevelled lip of grass (or sand) along the top edge.
  SceneObject& block =
      shaped(w, o, "block", art::ground_block(size.x, size.z), {0, kGroundDepth, 0}, {}, body);
  block.get_component<MeshRenderer>()->material().set_main_texture(face);
  shaped(w, o, "top", art::ground_lip(size.x), {0, kGroundDepth, size.z / 2 - 0.05f}, {}, top);
  // Untagged caps a hair proud of both end faces, just under the top: a ball rolling back into
  // a step touches a cap, not the ground it does not stand on, so it keeps its own ground.
  for (float side : {-1.0f, 1.0f}) {
    SceneObject& cap = group(w, o, side < 0 ? "capleft" : "capright",
                             {side * (size.x / 2 + kCap / 2), kGroundDepth, -kCap});
    cap.add_component<BoxCollider>().set_size({kCap, size.y, size.z - 2 * kCap});
  }
  return o;
}

/// Where a slab's box centre lies for its top centre and tilt.
Vec3 slab_centre(const Slab& s) {
  const float r = s.tilt * std::numbers::pi_v<float> / 180;
  return {s.x - std::sin(r) * kThickness / 2, 0, s.z - std::cos(r) * kThickness / 2};
}

void build_coins(World& w, SceneObject& root, const LevelLayout& layout) {
  SceneObject& coins = group(w, root, std::string(name::coins));
  int n = 0;
  for (const Spot& c : layout.coins) {
    SceneObject& coin = group(w, coins, "coin" + std::to_string(++n), {c.x, 0, c.z});
    coin.set_tag(std::string(tag::coin));
    auto& trigger = coin.add_component<SphereCollider>();
    trigger.set_radius(0.38f);
    trigger.set_trigger(true);
    // The face spins on the coin's own clip, and a glint sparkles on it now and then; both are
    // children of the coin, so "coins" still counts only the coins.
    SceneObject& face = shaped(w, coin, "face", art::coin(), {0, 0.2f, 0});
    face.get_component<MeshRenderer>()->material().emission = Color::rgb8(60, 44, 0);
    auto& spin = coin.add_component<AnimationPlayer>();
    spin.add_clip(art::coin_spin());
    spin.play_automatically = true;
    SceneObject& glint = group(w, coin, "glint", {0, 0.5f, 0});
    glint
        .add_component<ParticleSystem>(ParticleSettings{.lifetime = {0.25f, 0.45f},
                                                        .start_speed = {0, 0.2f},
                                                        .start_size = {0.1f, 0.22f},
                                                        .start_color = Color::rgb8(255, 250, 210),
                                                        .end_color = Color{1, 1, 1, 0},
                                                        .max_particles = 4,
                                                        .shape = EmitterShape::sphere,
                                                        .radius = 0.3f})
        .set_emission_rate(1.5f);
  }
}

SceneObject& spark(World& w) {
  SceneObject& o = w.create_object("ringspark");
  auto& burst =
      o.add_component<ParticleSystem>(ParticleSettings{.duration = 1,
                                                       .looping = false,
                                                       .lifetime = {0.4f, 0.8f},
                                                       .start_speed = {2, 5},
                                                       .start_size = {0.15f, 0.3f},
                                                       .start_color = Color{1, 0.4f, 1, 1},
                                                       .end_color = Color{1, 1, 1, 0},
                                                       .shape = EmitterShape::sphere,
                                                       .radius = 0.6f});
  burst.set_emission_rate(0);
  burst.add_burst({.time = 0, .count = 40});
  o.add_component<Selfdestroy>();
  // A short magenta flash that fades out with the sparks.
  auto& light = o.add_component<Light>();
  light.type = LightType::point;
  light.color = Color{1, 0.3f, 1, 1};
  light.intensity = 2;
  light.range = 4;
  auto& fade = o.add_component<csLightIntancityControl>();
  fade._light = light;
  fade.Delay = 0.05f;
  fade.Down = 4;
  return o;
}

/// Gold glitter rising round the finish flag for as long as the level lasts.
SceneObject& glitter(World& w) {
  SceneObject& o = w.create_object("glitter");
  o.add_component<ParticleSystem>(ParticleSettings{.lifetime = {0.8f, 1.4f},
                                                   .start_speed = {0.4f, 1.0f},
                                                   .start_size = {0.08f, 0.16f},
                                                   .start_color = Color::rgb8(255, 220, 90),
                                                   .end_color = Color{1, 1, 1, 0},
                                                   .max_particles = 40,
                                                   .shape = EmitterShape::sphere,
                                                   .radius = 0.6f})
      .set_emission_rate(16);
  return o;
}

void build_rings(World& w, SceneObject& root, const LevelLayout& layout) {
  if (layout.rings.empty()) return;
  SceneObject& counter = group(w, root, "rings");
  counter.add_component<Ringscount>();
  int n = 0;
  for (const Spot& r : layout.rings) {
    // Drawn just behind the level plane, so the ball rolls through in front of it.
    SceneObject& ring = group(w, counter, "ring" + std::to_string(++n), {r.x, -0.9f, r.z});
    ring.set_tag(std::string(tag::ring));
    ring.add_component<MeshRenderer>(ring_mesh(), Material(Color::rgb8(60, 220, 255)));
    // A soft halo behind the ring, in the ring's colour as it changes.
    SceneObject& halo = shaped(w, ring, "halo", art::glow_disc(), {0, -0.3f, 0}, {},
                               Color::rgb8(60, 220, 255, 110));
    halo.placement().set_local_scale({1.35f, 1, 1.35f});
    Material& glow = halo.get_component<MeshRenderer>()->material();
    glow.blend = BlendMode::additive;
    glow.unlit = true;
    ring.add_component<Ringglow>().halo = halo.get_component<MeshRenderer>();
    auto& trigger = ring.add_component<SphereCollider>();
    trigger.set_radius(0.7f);
    trigger.set_center({0, 0.9f, 0});
    trigger.set_trigger(true);
    ring.add_component<Ringtrig>().sparkeffect = spark;
  }
}

void build_checkpoints(World& w, SceneObject& root, const LevelLayout& layout) {
  int n = 0;
  for (const Spot& c : layout.checkpoints) {
    // The origin is where a respawned ball appears: at ball height over the floor.
    SceneObject& cp = group(w, root, "checkpoint" + std::to_string(++n), {c.x, 0, c.z + kBallLift});
    cp.set_tag(std::string(tag::checkpoint));
    auto& box = cp.add_component<BoxCollider>();
    box.set_size({0.6f, kDepth, 3});
    box.set_center({0, 0, 1});
    box.set_trigger(true);
    part(w, cp, "pole", Primitive::box, {0, -0.7f, 0.7f}, {0.08f, 0.08f, 2.4f},
         Color::rgb8(230, 230, 230));
    part(w, cp, "flag", Primitive::box, {0.32f, -0.7f, 1.65f}, {0.6f, 0.05f, 0.42f},
         Color::rgb8(250, 120, 40));
  }
}

void build_finish(World& w, SceneObject& root, const LevelLayout& layout, const Palette& colours) {
  const bool gated = !layout.rings.empty();
  SceneObject& finish =
      group(w, root, std::string(name::Wintrigger), {layout.finish.x, 0, layout.finish.z});
  auto& trigger = finish.add_component<BoxCollider>();
  trigger.set_size({1.4f, kDepth, 1.6f});
  trigger.set_center({0.3f, 0, 0.8f});
  trigger.set_trigger(true);
  finish.add_component<Wintrig>();
  // Child 0: the floor, child 1: the gate, then the stop and the flag.
  ground(w, finish, "finishfloor", tag::level, {0, 0, -kThickness / 2}, 0,
         {2 * kFinishHalf, kDepth, kThickness}, colours.ground, Color::rgb8(240, 240, 240),
         art::ground_texture(colours.look));
  SceneObject& gate = group(w, finish, "gate", {-1.3f, 0, 0});
  if (gated) {
    auto& bars = gate.add_component<BoxCollider>();
    bars.set_size({0.3f, kDepth, 2.6f});
    bars.set_center({0, 0, 1.3f});
    // Three steel bars across the way in; they go with the gate.
    for (int i = 0; i < 3; ++i) {
      shaped(w, gate, "bar" + std::to_string(i), art::gate_bar(2.5f),
             {0, -0.6f + 0.6f * static_cast<float>(i), 0.05f});
    }
  } else {
    shaped(w, gate, "post", art::gate_bar(2.4f), {0, -0.9f, 0});
  }
  // The frame stays when the gate opens: its lamps, one a ring, light as the rings are passed.
  SceneObject& frame = shaped(w, finish, "gateframe", art::gate_frame(2.6f), {-1.3f, -0.6f, 0});
  if (gated) {
    auto& lamps = frame.add_component<Gatelamps>();
    const int count = static_cast<int>(layout.rings.size());
    for (int i = 0; i < count; ++i) {
      const float x = (static_cast<float>(i) - (count - 1) / 2.0f) * 0.14f;
      SceneObject& lamp = shaped(w, frame, "lamp" + std::to_string(i + 1), art::lamp(),
                                 {x, 0.28f, 2.72f + 0.12f}, {}, lamps.off);
      lamps.lamps.emplace_back(lamp.get_component<MeshRenderer>());
    }
  }
  SceneObject& stop = group(w, finish, "stop", {1.95f, 0, 1.2f});
  stop.add_component<BoxCollider>().set_size({0.3f, kDepth, 2.4f});
  SceneObject& post =
      shaped(w, stop, "block", art::ground_block(0.3f, 2.4f), {}, {}, colours.wall * 1.8f);
  post.get_component<MeshRenderer>()->material().set_main_texture(
      art::ground_texture(colours.look));
  shaped(w, finish, "flag", art::finish_flag(), {1.0f, -0.6f, 0});
  group(w, finish, "glitterspot", {0.3f, -1.2f, 1.2f}).add_component<csPrefebMake>().MakePrefeb =
      glitter;
}

/// A flat piece of ground with its top centre at (x, z).
SceneObject& flat_ground(World& w, SceneObject& root, std::string name, float x, float z,
                         float length, Color body, Color top, const TexturePtr& face = nullptr) {
  return ground(w, root, std::move(name), tag::level, {x, 0, z - kThickness / 2}, 0,
                {length, kDepth, kThickness}, body, top, face);
}

/// Belts, ice and crumbling platforms: ground with a rule of its own.
void build_special_ground(World& w, SceneObject& root, const LevelLayout& layout) {
  int n = 0;
  for (const Belt& b : layout.conveyors) {
    SceneObject& o = flat_ground(w, root, "conveyor" + std::to_string(++n), b.x, b.z, b.length,
                                 Color::rgb8(70, 72, 84), Color::rgb8(40, 40, 48));
    // Chevrons along the top point the way the belt runs.
    const float dir = b.speed < 0 ? -1.0f : 1.0f;
    const int marks = std::max(1, static_cast<int>(b.length / 1.2f));
    for (int i = 0; i < marks; ++i) {
      const float at = -b.length / 2 + b.length * (static_cast<float>(i) + 0.5f) / marks;
      for (float side : {-1.0f, 1.0f}) {
        part(w, o, "chevron" + std::to_string(i) + (side < 0 ? "a" : "b"), Primitive::box,
             {at, kGroundDepth + kDepth / 2 + 0.03f, kThickness / 2 - 0.22f + side * 0.09f},
             {0.34f, 0.05f, 0.08f}, Color::rgb8(250, 200, 40), {0, side * dir * 35, 0});
      }
    }
    auto& belt = o.add_component<Conveyor>();
    belt.speed = b.speed;
    belt.surface = kThickness / 2;
    belt.length = b.length;
  }
  n = 0;
  for (const IceStrip& i : layout.ice) {
    SceneObject& o = flat_ground(w, root, "ice" + std::to_string(++n), i.x, i.z, i.length,
                                 Color::rgb8(150, 200, 230), Color::rgb8(230, 248, 255));
    auto& ice = o.add_component<Icestrip>();
    ice.surface = kThickness / 2;
    ice.length = i.length;
  }
  n = 0;
  for (const CrumblingSlab& c : layout.crumbling) {
    SceneObject& o = flat_ground(w, root, "crumbling" + std::to_string(++n), c.x, c.z, c.length,
                                 Color::rgb8(210, 180, 150), Color::rgb8(196, 168, 120),
                                 art::ground_texture(layout.look));
    // Cracks across the top show it will not hold.
    for (int k = 0; k < 2; ++k) {
      part(w, o, "crack" + std::to_string(k), Primitive::box,
           {c.length * (k == 0 ? -0.2f : 0.25f), kGroundDepth + kDepth / 2 + 0.03f, -0.05f},
           {0.05f, 0.05f, 0.45f}, Color::rgb8(70, 50, 36), {0, k == 0 ? 20.0f : -25.0f, 0});
    }
    auto& body = o.add_component<Body>();
    body.set_kinematic(true);
    body.set_use_gravity(false);
    auto& crumbler = o.add_component<Crumbler>();
    crumbler.delay = c.delay;
    crumbler.surface = kThickness / 2;
    crumbler.length = c.length;
    for (const char* look : {"block", "top", "crack0", "crack1"}) {
      crumbler.looks.emplace_back(&o.placement().find_child(look)->object());
    }
  }
}

void build_bumpers(World& w, SceneObject& root, const LevelLayout& layout) {
  int n = 0;
  for (const BumperPost& b : layout.bumpers) {
    SceneObject& o = group(w, root, "bumper" + std::to_string(++n), {b.x, 0, b.z});
    SceneObject& look = group(w, o, "look");
    part(w, look, "rim", Primitive::cylinder, {}, {0.9f, 1, 0.9f}, Color::rgb8(235, 60, 90));
    part(w, look, "cap", Primitive::cylinder, {0, 0.52f, 0}, {0.55f, 0.06f, 0.55f},
         Color::rgb8(255, 240, 240));
    auto& bumper = o.add_component<Bumper>();
    bumper.speed = b.speed;
    bumper.look = look;
  }
}

void build_wind(World& w, SceneObject& root, const LevelLayout& layout) {
  int n = 0;
  for (const WindBox& b : layout.wind) {
    SceneObject& o = group(w, root, "wind" + std::to_string(++n), {b.x, 0, b.z});
    Material haze(Color{0.85f, 0.95f, 1, 0.16f});
    haze.blend = BlendMode::alpha;
    haze.unlit = true;
    SceneObject& field = part(w, o, "haze", Primitive::box, {0, -1.4f, 0},
                              {b.width, 0.02f, b.height}, Color::white());
    field.get_component<MeshRenderer>()->material() = haze;
    auto& zone = o.add_component<Windzone>();
    zone.size = {b.width, b.height};
    zone.push = {b.push_x, b.push_z};
    // Streaks laid out on a fixed scatter, turned along the wind.
    const float turn = -std::atan2(b.push_z, b.push_x) * 180 / std::numbers::pi_v<float>;
    const int count = std::clamp(static_cast<int>(b.width * b.height / 2), 3, 14);
    for (int i = 0; i < count; ++i) {
      const float u = std::fmod(0.37f + 0.618f * static_cast<float>(i), 1.0f) - 0.5f;
      const float v = (static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f;
      SceneObject& streak = part(w, o, "streak" + std::to_string(i), Primitive::box,
                                 {u * b.width, -1.3f, v * b.height}, {0.7f, 0.02f, 0.06f},
                                 Color::white(), {0, turn, 0});
      Material& m = streak.get_component<MeshRenderer>()->material();
      m.set_color(Color{1, 1, 1, 0.55f});
      m.blend = BlendMode::alpha;
      m.unlit = true;
      zone.streaks.emplace_back(&streak);
    }
  }
}

void build_kill_zone(World& w, SceneObject& root, const LevelLayout& layout) {
  float low = layout.finish.z, left = layout.spawn.x, right = layout.finish.x;
  for (const Slab& s : layout.slabs) {
    low = std::min(low, s.z);
    left = std::min(left, s.x - s.length);
    right = std::max(right, s.x + s.length);
  }
  for (const Lift& l : layout.lifts) low = std::min(low, l.bottom);
  const auto flat = [&](const auto& list) {
    for (const auto& piece : list) {
      low = std::min(low, piece.z);
      left = std::min(left, piece.x - piece.length);
      right = std::max(right, piece.x + piece.length);
    }
  };
  flat(layout.conveyors);
  flat(layout.ice);
  flat(layout.crumbling);
  SceneObject& kill = group(w, root, std::string(name::dplane),
                            {(left + right) / 2, 0, layout.kill_z.value_or(low - kKillDrop)});
  auto& box = kill.add_component<BoxCollider>();
  box.set_size({right - left + 40, 20, 2});
  box.set_trigger(true);
}

}  // namespace

SceneObject& build_level(World& w, std::string name, const LevelLayout& layout,
                         const Backdrops& backdrops) {
  const Palette colours = palette(layout.look);
  SceneObject& root = w.create_object(std::move(name));
  root.add_component<ShowWhileActive>().shown = backdrops.of(layout.look);
  root.add_component<Gamelevel_config>().bombexptime = layout.bombtime;
  root.add_component<SceneGravity>().gravity = kGravity;
  group(w, root, std::string(name::spawn_place), {layout.spawn.x, 0, layout.spawn.z});
  build_coins(w, root, layout);
  int n = 0;
  for (const Slab& s : layout.slabs) {
    ground(w, root, "platform" + std::to_string(++n), tag::level, slab_centre(s), s.tilt,
           {s.length, kDepth, kThickness}, colours.ground, colours.top,
           art::ground_texture(colours.look));
  }
  n = 0;
  for (const Wall& wall : layout.walls) {
    const float height = wall.top - wall.bottom;
    SceneObject& o =
        group(w, root, "wall" + std::to_string(++n), {wall.x, 0, wall.bottom + height / 2});
    o.add_component<BoxCollider>().set_size({0.5f, kDepth, height});
    SceneObject& block =
        shaped(w, o, "block", art::ground_block(0.5f, height), {}, {}, colours.wall * 1.8f);
    block.get_component<MeshRenderer>()->material().set_main_texture(
        art::ground_texture(colours.look));
  }
  n = 0;
  for (const Lift& l : layout.lifts) {
    SceneObject& lift = ground(
        w, root, "lift" + std::to_string(++n), tag::lift, {l.x, 0, l.bottom - kThickness / 2}, 0,
        {l.length, kDepth, kThickness}, colours.lift, Color::rgb8(250, 210, 60), nullptr);
    auto& body = lift.add_component<Body>();
    body.set_kinematic(true);
    body.set_use_gravity(false);
    auto& mover = lift.add_component<Liftmover>();
    mover.bottom = l.bottom - kThickness / 2;
    mover.top = l.top - kThickness / 2;
    mover.surface = kThickness / 2;
    mover.length = l.length;
    mover.speed = l.speed;
    mover.rest = l.rest;
  }
  build_special_ground(w, root, layout);
  build_bumpers(w, root, layout);
  build_wind(w, root, layout);
  build_rings(w, root, layout);
  build_checkpoints(w, root, layout);
  build_finish(w, root, layout, colours);
  build_kill_zone(w, root, layout);
  root.set_active(false);
  return root;
}

}  // namespace pa::tiltball
