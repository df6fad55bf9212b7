// The ghost of the best run: a pale, see-through ball with the ball's own pattern and no
// collider, body or tag, moved by its Ghostrun. A touch smaller than the ball, so where the two
// meet the ball is drawn over it.
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "game/tiltball/Ghostrun.h"
#include "scenes/common/parts.h"
#include "scenes/tiltball/level_scene_build.h"

namespace pa::tiltball {

SceneObject& build_ghost(World& w, SceneObject& ball, std::vector<Ghostrun::LevelText> files) {
  SceneObject& ghost = w.create_object("Ghost");
  auto& run = ghost.add_component<Ghostrun>();
  run.ball = ball;
  run.files = std::move(files);
  static const TexturePtr skin =
      textures::checker(Color::rgb8(190, 230, 255), Color::rgb8(255, 255, 255), 16, 64, 64);
  SceneObject& look =
      part(w, ghost, "ghostlook", Primitive::sphere, {}, Vec3{0.96f, 0.96f, 0.96f}, Color::white());
  auto* renderer = look.get_component<MeshRenderer>();
  Material& m = renderer->material();
  m.set_main_texture(skin);
  m.set_color(Color{0.78f, 0.9f, 1, 0});
  m.blend = BlendMode::alpha;
  m.emission = Color::rgb8(60, 84, 110);
  run.look = renderer;
  look.set_active(false);
  return ghost;
}

}  // namespace pa::tiltball
