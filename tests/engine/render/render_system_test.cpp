// The render service's lists: only what is enabled, active and drawable, sprites by order,
// and components leave the lists when destroyed.
#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace pa {
namespace {

// Fills a world with renderers, lights and texts and compares the lists the render service
// returns. Each query comes straight after the change with no frame in between, so the lists must
// reflect the current state of objects and components. Whole vectors of pointers are compared
// where possible, which checks order and catches extra entries as well as missing ones.
TEST(RenderSystem, ListsOnlyWhatCanBeSeen) {
  World w;
  MeshRenderer& shown = w.create_object("shown").add_component<MeshRenderer>(
      meshes::primitive(Primitive::box), Material{});
  MeshRenderer& no_mesh = w.create_object("no_mesh").add_component<MeshRenderer>();
  MeshRenderer& hidden = w.create_object("hidden").add_component<MeshRenderer>(
      meshes::primitive(Primitive::box), Material{});
  hidden.object().set_active(false);
  (void)no_mesh;
  EXPECT_EQ(render().visible_mesh_renderers(), (std::vector<MeshRenderer*>{&shown}));

  Light& light = w.create_object("sun").add_component<Light>();
  EXPECT_EQ(render().active_lights().size(), 1u);
  // A light with no intensity leaves the list although it is still enabled and its object active.
  light.intensity = 0;
  EXPECT_TRUE(render().active_lights().empty());

  TextMesh& text = w.create_object("coin").add_component<TextMesh>("12");
  EXPECT_EQ(render().visible_text_meshes().size(), 1u);
  w.destroy_now(text.object());
  EXPECT_TRUE(render().visible_text_meshes().empty());
}

TEST(RenderSystem, SpritesComeInSortingOrderThenAddedOrder) {
  World w;
  Sprite s = Sprite::from_texture(textures::solid(Color::white()));
  auto make = [&](const char* name, int order) -> SpriteRenderer& {
    SpriteRenderer& r = w.create_object(name).add_component<SpriteRenderer>(s);
    r.sorting_order = order;
    return r;
  };
  // The highest order is created first, so plain creation order would fail; a and b tie at 0 and
  // keep the order they were added in.
  SpriteRenderer& top = make("top", 5);
  SpriteRenderer& a = make("a", 0);
  SpriteRenderer& b = make("b", 0);
  w.create_object("blank").add_component<SpriteRenderer>();  // no texture: nothing to draw
  EXPECT_EQ(render().visible_sprite_renderers(), (std::vector<SpriteRenderer*>{&a, &b, &top}));
}

}  // namespace
}  // namespace pa
