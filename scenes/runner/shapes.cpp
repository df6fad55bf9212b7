#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/runner/hero/Rotatetire.h"
#include "scenes/runner/runner_build.h"

namespace pa::runner {

SceneObject& shadow(World& w, SceneObject& parent, Vec2 size) {
  SceneObject& shadow = part(w, parent, "shadow", Primitive::cylinder, {0, 0.03f, 0},
                             {size.x, 0.01f, size.y}, Color{0, 0, 0, 0.28f});
  Material& m = shadow.get_component<MeshRenderer>()->material();
  m.blend = BlendMode::alpha;
  m.unlit = true;
  return shadow;
}

SceneObject& limb(World& w, SceneObject& parent, std::string name, Vec3 joint, Vec2 size,
                  Color color) {
  SceneObject& limb = group(w, parent, std::move(name), joint);
  part(w, limb, "mesh", Primitive::box, {0, -size.y / 2, 0}, {size.x, size.y, size.x}, color);
  return limb;
}

SceneObject& wheel(World& w, SceneObject& parent, std::string name, Vec3 position, float radius) {
  SceneObject& wheel = group(w, parent, std::move(name), position, {0, 0, 90});
  wheel.add_component<Rotatetire>().rotdirection = {0, 0.6f, 0};
  part(w, wheel, "tyre", Primitive::cylinder, {}, {radius * 2, 0.08f, radius * 2}, colour::tyre);
  part(w, wheel, "hub", Primitive::box, {}, {radius * 1.2f, 0.2f, 0.12f}, colour::metal);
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
