#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/runner/hero/Rotatetire.h"
#include "scenes/runner/runner_build.h"

namespace pa::runner {

namespace {

// Meshes of one size are made once and shared, so every limb of that size is one batch.
template <class Make>
MeshPtr kept(std::map<std::pair<float, float>, MeshPtr>& cache, Vec2 size, Make make) {
  MeshPtr& mesh = cache[{size.x, size.y}];
  if (!mesh) mesh = make();
  return mesh;
}

}  // namespace

SceneObject& shadow(World& w, SceneObject& parent, Vec2 size) {
  // A unit disc that fades to nothing at its rim, stretched to the footprint.
  static const MeshPtr disc =
      MeshBuilder().disc(0.5f, Color{0, 0, 0, 0.42f}, Color::clear(), 24, 5).build("shadow");
  SceneObject& shadow = shaped(w, parent, "shadow", disc, {0, 0.03f, 0});
  shadow.placement().set_local_scale({size.x * 1.15f, 1, size.y * 1.15f});
  Material& m = shadow.get_component<MeshRenderer>()->material();
  m.blend = BlendMode::alpha;
  m.unlit = true;
  return shadow;
}

SceneObject& limb(World& w, SceneObject& parent, std::string name, Vec3 joint, Vec2 size,
                  Color color) {
  static std::map<std::pair<float, float>, MeshPtr> cache;
  MeshPtr mesh = kept(cache, size, [size] {
    const float r = size.x * 0.5f;
    // Wider at the joint, slimmer at the far end, rounded both ways.
    const Vec3 path[] = {{0, -r * 0.6f, 0}, {0, -size.y * 0.5f, 0}, {0, -size.y + r * 0.7f, 0}};
    const float widths[] = {1.0f, 0.9f, 0.78f};
    std::vector<Vec2> section;
    for (int i = 0; i < 8; ++i) {
      float a = 2 * kPi * static_cast<float>(i) / 8;
      section.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return MeshBuilder()
        .sweep(path, section, widths, 60)
        .at({0, -r * 0.6f, 0})
        .ellipsoid(Vec3::one() * r, 8)
        .at({0, -size.y + r * 0.7f, 0})
        .ellipsoid(Vec3::one() * (r * 0.78f), 8)
        .build("limb");
  });
  SceneObject& limb = group(w, parent, std::move(name), joint);
  shaped(w, limb, "mesh", mesh, {}, {}, color);
  return limb;
}

SceneObject& wheel(World& w, SceneObject& parent, std::string name, Vec3 position, float radius) {
  static std::map<std::pair<float, float>, MeshPtr> cache;
  MeshPtr mesh = kept(cache, {radius, 0}, [radius] {
    // A tyre turned about its axle (y here, as the wheel object lies on its side), a metal rim
    // and hub inside it, spokes across.
    const float r = radius, t = 0.09f;
    const Vec2 tyre[] = {{r * 0.62f, -t}, {r * 0.9f, -t * 1.1f}, {r, -t * 0.5f},
                         {r, t * 0.5f},   {r * 0.9f, t * 1.1f},  {r * 0.62f, t}};
    MeshBuilder b;
    b.color(colour::tyre).lathe(tyre, 20, 50);
    const Vec2 rim[] = {
        {0, -t * 0.7f}, {r * 0.64f, -t * 0.7f}, {r * 0.64f, t * 0.7f}, {0, t * 0.7f}};
    b.color(colour::metal * 0.8f).lathe(rim, 16, 50);
    b.color(colour::metal).at({0, 0, 0}).rounded_box({r * 1.2f, t * 1.7f, 0.08f}, 0.03f, 1);
    b.at({0, 0, 0}, {0, 90, 0}).rounded_box({r * 1.2f, t * 1.7f, 0.08f}, 0.03f, 1);
    return b.build("wheel");
  });
  SceneObject& wheel = group(w, parent, std::move(name), position, {0, 0, 90});
  wheel.add_component<Rotatetire>().rotdirection = {0, 0.6f, 0};
  shaped(w, wheel, "tyre", mesh, {});
  return wheel;
}

const std::vector<TexturePtr>& car_textures() {
  static const std::vector<TexturePtr> textures = [] {
    const Color paints[] = {Color::rgb8(210, 40, 40), Color::rgb8(40, 110, 210),
                            Color::rgb8(250, 200, 40), Color::rgb8(40, 170, 90),
                            Color::rgb8(235, 235, 235)};
    std::vector<TexturePtr> out;
    int n = 0;
    for (Color paint : paints) {
      auto t = std::make_shared<Texture>(16, 16, paint, "carpaint" + std::to_string(n++));
      // A racing stripe down the middle and a darker sill.
      for (int y = 0; y < 16; ++y) {
        for (int x = 6; x < 10; ++x) t->set_pixel(x, y, Color::white());
        for (int x = 0; x < 16; ++x) {
          if (y < 3) t->set_pixel(x, y, paint * 0.5f);
        }
      }
      out.push_back(std::move(t));
    }
    return out;
  }();
  return textures;
}

}  // namespace pa::runner
