#include "scenes/tiltball/tilt_ui.h"

#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "scenes/common/star_texture.h"

namespace pa::tiltball {

Button& tilt_button(SceneObject& parent, UiLayout layout, std::string caption, SceneObject& target,
                    std::string_view operation, Color color, float font_size) {
  Button& b = ui_build::button(parent, layout, std::move(caption), target, operation, color);
  if (Placement* label = b.placement().find_child("Label")) {
    label->object().get_component<Text>()->font_size = font_size;
  }
  return b;
}

MedalBadge medal_badge(SceneObject& parent, std::string name, UiLayout layout) {
  SceneObject& holder = ui_build::group(parent, name, layout);
  const Vec2 size = layout.size_delta;
  // Two ribbon tails below the disc, then the disc with a rim and an inner ring.
  for (float side : {-1.0f, 1.0f}) {
    SceneObject& tail = ui_build::panel(
        holder, "ribbon",
        UiLayout::at({0.5f, 0.5f}, {size.x * 0.26f, size.y * 0.5f},
                     {side * size.x * 0.16f, -size.y * 0.28f}),
        side < 0 ? Color::rgb8(60, 110, 220) : Color::rgb8(220, 60, 70), {.corner_radius = 4});
    tail.placement().set_local_euler_angles({0, 0, side * -18});
    tail.get_component<Image>()->raycast_target = false;
  }
  const float disc = size.x * 0.74f;
  SceneObject& face =
      ui_build::panel(holder, name + "disc",
                      UiLayout::at({0.5f, 0.5f}, {disc, disc}, {0, size.y * 0.1f}), Color::white(),
                      {.corner_radius = disc / 2,
                       .border_width = disc * 0.08f,
                       .border_color = Color::rgb8(0, 0, 0, 70)});
  ui_build::panel(face, "inner", UiLayout::stretch(disc * 0.2f), Color::clear(),
                  {.corner_radius = disc * 0.3f,
                   .border_width = disc * 0.05f,
                   .border_color = Color::rgb8(255, 255, 255, 120)})
      .get_component<Image>()
      ->raycast_target = false;
  Image& image = *face.get_component<Image>();
  image.raycast_target = false;
  return {holder, image};
}

Image& star(SceneObject& parent, std::string name, UiLayout layout, Color color) {
  SceneObject& o = ui_build::panel(parent, std::move(name), layout, color);
  Image& image = *o.get_component<Image>();
  image.sprite = Sprite::from_texture(star_texture(), 128);
  image.raycast_target = false;
  return image;
}

void ring_icon(SceneObject& parent, UiLayout layout) {
  const float d = layout.size_delta.y;
  ui_build::panel(
      parent, "ringicon", layout, Color::clear(),
      {.corner_radius = d / 2, .border_width = d * 0.2f, .border_color = Color::rgb8(60, 220, 255)})
      .get_component<Image>()
      ->raycast_target = false;
}

}  // namespace pa::tiltball
