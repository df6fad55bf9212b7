/*
 * Supplies the building blocks the scene's models are made from. Everything starts as a bare,
 * unscaled group under a parent; a part is a group with a size, a mesh and a colour, and shadows,
 * limbs and wheels combine the two. Since a part's size is its local scale, anything hung beneath
 * it would be stretched, so moving pieces are groups with their meshes as children. Finished
 * pieces are found again by their slash-separated names.
 */
#include <cassert>
#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/runner/hero/Rotatetire.h"
#include "scenes/varnak1/varnak1_build.h"

namespace pa::varnak1 {

SceneObject& group(World& w, SceneObject& parent, std::string name, Vec3 position, Vec3 euler) {
  SceneObject& o = w.create_object(std::move(name), &parent.placement());
  o.placement().set_local_position(position);
  o.placement().set_local_euler_angles(euler);
  return o;
}

SceneObject& part(World& w, SceneObject& parent, std::string name, Primitive kind, Vec3 position,
                  Vec3 size, Color color, Vec3 euler) {
  SceneObject& o = group(w, parent, std::move(name), position, euler);
  o.placement().set_local_scale(size);
  o.add_component<MeshRenderer>(meshes::primitive(kind), Material(color));
  return o;
}

// Walks one name per turn: "a/b" finds a, then b beneath it. An empty path returns the root
// itself, and each name must exist.
SceneObject& descendant(SceneObject& root, std::string_view path) {
  Placement* at = &root.placement();
  while (!path.empty()) {
    size_t slash = path.find('/');
    at = at->find_child(path.substr(0, slash));
    assert(at && "builder asked for a part it did not make");
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at->object();
}

SceneObject& shadow(World& w, SceneObject& parent, Vec2 size) {
  // Raised slightly so the disc does not flicker against ground at the parent's origin.
  SceneObject& shadow = part(w, parent, "shadow", Primitive::cylinder, {0, 0.03f, 0},
                             {size.x, 0.01f, size.y}, Color{0, 0, 0, 0.28f});
  Material& m = shadow.get_component<MeshRenderer>()->material();
  // Without alpha blending the 0.28 opacity would not let the ground show through.
  m.blend = BlendMode::alpha;
  m.unlit = true;
  return shadow;
}

SceneObject& limb(World& w, SceneObject& parent, std::string name, Vec3 joint, Vec2 size,
                  Color color) {
  SceneObject& limb = group(w, parent, std::move(name), joint);
  // The mesh hangs half its length below the joint: a 0.7 limb spans 0 to -0.7, so turning the
  // group swings it from its top end.
  part(w, limb, "mesh", Primitive::box, {0, -size.y / 2, 0}, {size.x, size.y, size.x}, color);
  return limb;
}

SceneObject& wheel(World& w, SceneObject& parent, std::string name, Vec3 position, float radius) {
  // Lays the cylinder's axis sideways, making a turn about the wheel's own y axis a roll.
  SceneObject& wheel = group(w, parent, std::move(name), position, {0, 0, 90});
  wheel.add_component<Rotatetire>().rotdirection = {0, 0.6f, 0};
  part(w, wheel, "tyre", Primitive::cylinder, {}, {radius * 2, 0.08f, radius * 2}, colour::tyre);
  // A long bar, thicker than the tyre, shows on both sides and makes the spinning visible.
  part(w, wheel, "hub", Primitive::box, {}, {radius * 1.2f, 0.2f, 0.12f}, colour::metal);
  return wheel;
}

const std::vector<TexturePtr>& car_textures() {
  // Painted on the first call, then shared by later callers.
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
          // Runs after the stripe, so the sill covers it in the first three rows.
          if (y < 3) t->set_pixel(x, y, paint * 0.5f);
        }
      }
      out.push_back(std::move(t));
    }
    return out;
  }();
  return textures;
}

}  // namespace pa::varnak1
