// What stands on a furnished tile: lane obstacles, a car, spikes and the hammer monster, the
// tile's one enemy, eight coins, five gifts and three building variants on each side. All are
// pooled children of the tile, hidden until the tile's script shows and places them.
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/common/vocabulary.h"
#include "game/runner/world/Rotatedir.h"
#include "game/runner/world/Tileman.h"
#include "scenes/runner/runner_build.h"

namespace pa::runner {
namespace {

SceneObject& hidden(SceneObject& o) {
  o.set_active(false);
  return o;
}

/// A solid obstacle: deadly to the hero at any health.
SceneObject& obstacle(World& w, SceneObject& tile, std::string name, std::string_view kind,
                      Vec3 size) {
  SceneObject& o = group(w, tile, std::move(name));
  o.set_tag(std::string(kind));
  auto& box = o.add_component<BoxCollider>();
  box.set_size(size);
  box.set_center({0, size.y / 2, 0});
  return o;
}

SceneObject& barrier(World& w, SceneObject& tile) {
  SceneObject& o = obstacle(w, tile, "barrier", tag::obstacle1, {2.6f, 1.2f, 0.6f});
  part(w, o, "board", Primitive::box, {0, 0.8f, 0}, {2.6f, 0.5f, 0.2f}, Color::rgb8(230, 60, 40));
  part(w, o, "stripe", Primitive::box, {0, 0.8f, -0.11f}, {0.6f, 0.5f, 0.02f}, colour::lane);
  for (float x : {-1.1f, 1.1f}) {
    part(w, o, "leg", Primitive::box, {x, 0.3f, 0}, {0.12f, 0.6f, 0.12f}, colour::metal);
  }
  return o;
}

SceneObject& spikes(World& w, SceneObject& tile) {
  SceneObject& o = obstacle(w, tile, "spikes", tag::obstacle2, {3, 0.8f, 1});
  part(w, o, "plate", Primitive::box, {0, 0.05f, 0}, {3, 0.1f, 1}, colour::metal);
  for (float x = -1.2f; x <= 1.2f; x += 0.6f) {
    part(w, o, "spike", Primitive::cone, {x, 0.45f, 0}, {0.4f, 0.7f, 0.4f}, colour::metal);
  }
  return o;
}

SceneObject& gift(World& w, SceneObject& tile, Color wrap) {
  SceneObject& o = group(w, tile, "gift");
  o.set_tag(std::string(tag::gift));
  auto& trigger = o.add_component<BoxCollider>();
  trigger.set_trigger(true);
  trigger.set_size({1, 1, 1});
  trigger.set_center({0, 0.6f, 0});
  SceneObject& spin = group(w, o, "spin", {0, 0.6f, 0});
  spin.add_component<Rotatedir>().rotdirection = {0, 0.08f, 0};
  part(w, spin, "box", Primitive::box, {}, {0.8f, 0.8f, 0.8f}, wrap);
  part(w, spin, "ribbon", Primitive::box, {}, {0.84f, 0.84f, 0.16f}, colour::gold);
  part(w, spin, "ribbon2", Primitive::box, {}, {0.16f, 0.84f, 0.84f}, colour::gold);
  return hidden(o);
}

/// Roadside building variants; `side` is -1 on the left, +1 on the right.
SceneObject& house(World& w, SceneObject& tile, float side, Color wall) {
  SceneObject& o = group(w, tile, "house", {side * 13, 0, 25});
  part(w, o, "walls", Primitive::box, {0, 2.5f, 0}, {8, 5, 12}, wall);
  part(w, o, "roof", Primitive::box, {0, 5.5f, 0}, {6, 6, 12.4f}, Color::rgb8(160, 60, 50),
       {0, 0, 45});
  part(w, o, "door", Primitive::box, {-side * 4.01f, 1.2f, 0}, {0.05f, 2.4f, 1.4f}, colour::wood);
  for (float z : {-3.5f, 3.5f}) {
    part(w, o, "window", Primitive::box, {-side * 4.01f, 3, z}, {0.05f, 1.2f, 1.6f},
         Color::rgb8(250, 240, 170));
  }
  return hidden(o);
}

SceneObject& windmill(World& w, SceneObject& tile, float side) {
  SceneObject& o = group(w, tile, "windmill", {side * 14, 0, 20});
  part(w, o, "tower", Primitive::cylinder, {0, 5, 0}, {3, 5, 3}, Color::rgb8(225, 215, 190));
  part(w, o, "cap", Primitive::cone, {0, 11, 0}, {3.6f, 2, 3.6f}, Color::rgb8(120, 70, 50));
  SceneObject& rotor = group(w, o, "rotor", {-side * 1.7f, 9, 0}, {0, 90, 0});
  rotor.add_component<Rotatedir>().rotdirection = {0, 0, 0.09f};
  for (float a : {0.0f, 90.0f}) {
    part(w, rotor, "sail", Primitive::box, {}, {0.6f, 9, 0.1f}, colour::lane, {0, 0, a});
  }
  return hidden(o);
}

SceneObject& grove(World& w, SceneObject& tile, float side) {
  // A round crown of few faces: trees stand well off the road, and every face costs.
  static const MeshPtr crown = meshes::sphere(0.5f, 12, 8);
  SceneObject& o = group(w, tile, "grove", {side * 12, 0, 25});
  for (int i = 0; i < 5; ++i) {
    float z = -16 + 8.0f * static_cast<float>(i);
    float x = (i % 2 == 0 ? -1.5f : 2.0f) * side;
    part(w, o, "trunk", Primitive::cylinder, {x, 1.2f, z}, {0.5f, 1.2f, 0.5f}, colour::wood);
    shaped(w, o, "crown", crown, {x, 3.6f, z}, {}, Color::rgb8(50, 120 + 15 * i, 50))
        .placement()
        .set_local_scale({3, 3.4f, 3});
  }
  return hidden(o);
}

std::vector<Ref<SceneObject>> buildings(World& w, SceneObject& tile, float side, int index) {
  const Color walls[] = {Color::rgb8(235, 220, 190), Color::rgb8(200, 225, 235),
                         Color::rgb8(240, 200, 200)};
  return {house(w, tile, side, walls[index % 3]), windmill(w, tile, side), grove(w, tile, side)};
}

}  // namespace

void furnish_tile(World& w, SceneObject& tile, int index, const std::vector<float>& lanes) {
  auto& man = tile.add_component<Tileman>();
  man.place = lanes;
  man.enemyplace = lanes;
  man.obstacles = {hidden(barrier(w, tile)), hidden(build_car(w, tile)), hidden(spikes(w, tile)),
                   hidden(build_hammer_monster(w, tile))};
  SceneObject& enemy = index == 1 ? build_bike_enemy(w, tile) : build_melee_enemy(w, tile);
  man.enemys = {hidden(enemy)};
  for (int i = 0; i < Tileman::kCollectables; ++i) {
    man.collectables.push_back(hidden(coin(w, group(w, tile, "coin"))));
  }
  const Color wraps[] = {Color::rgb8(220, 40, 60), Color::rgb8(40, 160, 90),
                         Color::rgb8(60, 90, 220)};
  for (int i = 0; i < Tileman::kGiftsHidden; ++i) man.gifts.push_back(gift(w, tile, wraps[i % 3]));
  man.building_left = buildings(w, tile, -1, index);
  man.building_right = buildings(w, tile, 1, index + 1);
}

}  // namespace pa::runner
