// The road: four tiles 50 units long with three lanes. Three are tagged "tile" and furnished;
// the fourth crosses a river and gets a bridge in one lane at each of its turns. The pickups
// the road places itself (items and the life saver) are pooled here.
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"
#include "game/runner/hero/Playercntl.h"
#include "game/runner/world/Flowingwater.h"
#include "game/runner/world/Levelman.h"
#include "game/runner/world/Rivergap.h"
#include "game/runner/world/Riverlook.h"
#include "game/runner/world/Rotatedir.h"
#include "scenes/runner/runner_build.h"

namespace pa::runner {
namespace {

/// Road surface, lane markings and grass from `from` to `to` along the tile.
void surface(World& w, SceneObject& tile, float from, float to) {
  float length = to - from;
  float mid = (from + to) / 2;
  part(w, tile, "road", Primitive::box, {0, -0.05f, mid}, {12, 0.1f, length}, colour::road);
  for (float x : {-1.75f, 1.75f}) {
    for (float z = from + 2; z < to; z += 6) {
      part(w, tile, "lane", Primitive::box, {x, 0.01f, z + 1.5f}, {0.15f, 0.02f, 3}, colour::lane);
    }
  }
  for (float x : {-6.2f, 6.2f}) {
    part(w, tile, "kerb", Primitive::box, {x, 0.05f, mid}, {0.4f, 0.2f, length}, colour::lane);
  }
}

void grass(World& w, SceneObject& tile) {
  for (float x : {-27.0f, 27.0f}) {
    part(w, tile, "grass", Primitive::box, {x, -0.1f, 25}, {42, 0.1f, kTileLength}, colour::grass);
  }
}

/// Deep blue with lighter ripples, repeated over the river.
TexturePtr water_texture() {
  static const TexturePtr texture = [] {
    auto t = std::make_shared<Texture>(32, 32, colour::water, "water");
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        // Crests along gentle diagonals, darker troughs between them.
        const float wave =
            std::sin((static_cast<float>(x) + 2.0f * static_cast<float>(y % 16)) * 0.39f) +
            0.5f * std::sin(static_cast<float>(y) * 0.78f);
        const Color c = wave > 1.1f    ? Color::rgb8(150, 200, 245)
                        : wave > 0.6f  ? Color::rgb8(80, 145, 215)
                        : wave < -1.0f ? colour::water * 0.8f
                                       : colour::water;
        t->set_pixel(x, y, c.with_alpha(1));
      }
    }
    return t;
  }();
  return texture;
}

SceneObject& river_tile(World& w, Hero& hero) {
  SceneObject& tile = w.create_object("tile3");
  surface(w, tile, 0, 18);
  surface(w, tile, 32, kTileLength);
  grass(w, tile);
  SceneObject& river =
      part(w, tile, "river", Primitive::box, {0, -0.6f, 25}, {120, 0.1f, 14}, Color::white());
  Material& look = river.get_component<MeshRenderer>()->material();
  look.set_main_texture(water_texture());
  look.texture_scale = {24, 3};
  river.add_component<Flowingwater>();
  // Glints of sun that come and go on the water.
  SceneObject& glints = group(w, tile, "glints", {0, -0.5f, 25}, {-90, 0, 0});
  glints
      .add_component<ParticleSystem>(ParticleSettings{.lifetime = {0.4f, 0.9f},
                                                      .start_speed = {0, 0.2f},
                                                      .start_size = {0.15f, 0.35f},
                                                      .start_color = Color{1, 1, 1, 0.9f},
                                                      .end_color = Color::white().with_alpha(0),
                                                      .shape = EmitterShape::box,
                                                      .box_size = {40, 13, 0.1f}})
      .set_emission_rate(40);
  // Riding into the water off the bridge is a fall.
  SceneObject& gap = group(w, tile, "rivergap", {0, 0, 25});
  auto& water = gap.add_component<BoxCollider>();
  water.set_trigger(true);
  water.set_size({12, 2, 13});
  gap.add_component<Rivergap>();
  for (float x : {-7.0f, 7.0f}) {
    part(w, tile, "bank", Primitive::box, {x, -0.3f, 17.6f}, {2, 0.6f, 0.8f}, colour::wood);
    part(w, tile, "bank", Primitive::box, {x, -0.3f, 32.4f}, {2, 0.6f, 0.8f}, colour::wood);
  }
  // What the chase camera sees once it follows a fall under the water.
  const RiverDepths depths = build_river_depths(w, tile);
  if (auto* look = hero.control->mcam ? hero.control->mcam->get_component<Riverlook>() : nullptr) {
    look->depths = depths.depths;
    look->channel = depths.channel;
    look->channel_length = depths.length;
    look->channel_top = depths.top;
  }
  return tile;
}

/// A gate over the bridge's entry, tall and bright: seen from afar, it shows where to ride.
void bridge_gate(World& w, SceneObject& bridge, float z) {
  static constexpr Color kRed = Color::rgb8(220, 50, 40);
  // Red and white bands up the posts, from one small texture.
  static const TexturePtr stripes = [] {
    auto t = std::make_shared<Texture>(1, 4, kRed, "gatestripes");
    for (int y = 1; y < 4; y += 2) t->set_pixel(0, y, colour::snow);
    t->filter = TextureFilter::nearest;
    return t;
  }();
  for (float x : {-1.9f, 1.9f}) {
    part(w, bridge, "gatepost", Primitive::box, {x, 1.6f, z}, {0.3f, 3.2f, 0.3f}, Color::white())
        .get_component<MeshRenderer>()
        ->material()
        .set_main_texture(stripes);
    SceneObject& lamp = part(w, bridge, "gatelamp", Primitive::sphere, {x, 3.45f, z},
                             {0.45f, 0.45f, 0.45f}, colour::gold);
    lamp.get_component<MeshRenderer>()->material().emission = colour::gold * 0.8f;
  }
  part(w, bridge, "gatebeam", Primitive::box, {0, 3.1f, z}, {4.1f, 0.35f, 0.3f}, colour::gold);
  part(w, bridge, "gatesign", Primitive::box, {0, 2.6f, z}, {1.6f, 0.55f, 0.12f}, kRed);
}

/// The bridge copied onto the river tile: planks over the water with rails, one lane wide.
SceneObject& bridge(World& w) {
  SceneObject& bridge = w.create_object("bridge");
  SceneObject& deck =
      part(w, bridge, "deck", Primitive::box, {0, 0, 25}, {3.2f, 0.2f, 15}, colour::wood);
  deck.add_component<BoxCollider>();  // what the river's test finds under a hero on the bridge
  for (float x : {-1.6f, 1.6f}) {
    part(w, bridge, "rail", Primitive::box, {x, 0.6f, 25}, {0.12f, 0.12f, 15}, colour::wood);
    for (float z = 18; z <= 32; z += 3.5f) {
      part(w, bridge, "post", Primitive::box, {x, 0.3f, z}, {0.15f, 0.6f, 0.15f}, colour::wood);
    }
  }
  bridge_gate(w, bridge, 17.6f);
  static const MeshPtr piers = bridge_piers();
  shaped(w, bridge, "piers", piers, {});
  return bridge;
}

/// A pooled pickup on the road: a trigger with a spinning token.
SceneObject& pickup(World& w, std::string name, std::string_view pickup_tag, Primitive shape,
                    Vec3 size, Color color) {
  SceneObject& o = w.create_object(std::move(name));
  o.set_tag(std::string(pickup_tag));
  auto& trigger = o.add_component<SphereCollider>();
  trigger.set_trigger(true);
  trigger.set_radius(1);
  trigger.set_center({0, 1, 0});
  SceneObject& spin = group(w, o, "spin", {0, 1.1f, 0});
  spin.add_component<Rotatedir>().rotdirection = {0, 0.12f, 0};
  part(w, spin, "token", shape, {}, size, color);
  o.set_active(false);
  return o;
}

}  // namespace

SceneObject& coin(World& w, SceneObject& coin) {
  coin.set_tag(std::string(tag::collectable));
  auto& trigger = coin.add_component<SphereCollider>();
  trigger.set_trigger(true);
  trigger.set_radius(0.7f);
  trigger.set_center({0, 1, 0});
  SceneObject& spin = group(w, coin, "spin", {0, 1, 0});
  spin.add_component<Rotatedir>().rotdirection = {0, 0.18f, 0};
  part(w, spin, "disc", Primitive::cylinder, {}, {0.8f, 0.06f, 0.8f}, colour::gold, {90, 0, 0});
  return coin;
}

void build_road(World& w, Hero& hero) {
  SceneObject& road = w.create_object("Levelman");
  auto& levelman = road.add_component<Levelman>();
  levelman.playermain = hero.root;
  levelman.place = kLanes;

  // Tiles 0 to 2 cover the first 150 units; tile 3 waits behind the start for the first turn.
  for (int i = 0; i < 3; ++i) {
    SceneObject& tile = w.create_object("tile" + std::to_string(i));
    tile.set_tag(std::string(tag::tile));
    tile.placement().set_position({0, 0, kTileLength * static_cast<float>(i)});
    surface(w, tile, 0, kTileLength);
    grass(w, tile);
    furnish_tile(w, tile, i, kLanes);
    levelman.tile.push_back(tile);
  }
  SceneObject& river = river_tile(w, hero);
  river.placement().set_position({0, 0, -kTileLength});
  levelman.tile.push_back(river);

  levelman.bridge = [](World& world) -> SceneObject& { return bridge(world); };
  levelman.collectables = {
      [](World& world) -> SceneObject& { return coin(world, world.create_object("rowcoin")); }};
  levelman.item = {
      pickup(w, "shieldpickup", tag::shield, Primitive::sphere, {0.9f, 0.9f, 0.9f},
             Color::rgb8(120, 220, 255)),
      pickup(w, "armourpickup", tag::armour, Primitive::box, {0.8f, 0.9f, 0.3f}, colour::metal),
      pickup(w, "flyuppad", tag::flyup, Primitive::cone, {1.2f, 0.8f, 1.2f},
             Color::rgb8(250, 120, 200)),
  };
  levelman.lifesaver = pickup(w, "lifesaverpickup", tag::lifesaver, Primitive::cylinder,
                              {1.1f, 0.15f, 1.1f}, Color::rgb8(255, 110, 40));
}

}  // namespace pa::runner
