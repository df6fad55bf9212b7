#include "engine/ui/ui_builder.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace pa::ui_build {
namespace {

SceneObject& child(SceneObject& parent, std::string name, UiLayout layout) {
  SceneObject& o = parent.world().create_object(std::move(name), &parent.placement());
  o.add_component<UiRect>(layout);
  return o;
}

// Alpha is kept, so a border is as see-through as the colour it comes from.
Color darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

constexpr float kTrackThickness = 30;
constexpr float kKnobSize = 60;

}  // namespace

SceneObject& canvas(World& world, std::string name, int sort_order) {
  SceneObject& o = world.create_object(std::move(name));
  // No UiRect is added: rectangles below a canvas take the whole screen from the Canvas itself.
  Canvas& c = o.add_component<Canvas>();
  c.sort_order = sort_order;
  return o;
}

SceneObject& group(SceneObject& parent, std::string name, UiLayout layout) {
  return child(parent, std::move(name), layout);
}

SceneObject& panel(SceneObject& parent, std::string name, UiLayout layout, Color color,
                   PanelStyle style) {
  SceneObject& o = child(parent, std::move(name), layout);
  Image& image = o.add_component<Image>(color);
  image.panel = style;
  return o;
}

Text& label(SceneObject& parent, std::string name, UiLayout layout, std::string text,
            float font_size, Color color, TextAnchor alignment) {
  SceneObject& o = child(parent, std::move(name), layout);
  Text& t = o.add_component<Text>(std::move(text));
  t.font_size = font_size;
  t.color = color;
  t.alignment = alignment;
  return t;
}

Button& button(SceneObject& parent, UiLayout layout, std::string caption, SceneObject& target,
               std::string_view operation, Color color, std::string name) {
  // The name matters beyond display, since UiSystem::click finds a button by its object's name.
  SceneObject& o = child(parent, name.empty() ? std::string(operation) : std::move(name), layout);
  Image& face = o.add_component<Image>(color);
  face.panel = {.corner_radius = 18, .border_width = 3, .border_color = darker(color, 0.6f)};
  Button& b = o.add_component<Button>();
  b.add_on_click(target, std::string(operation));
  // The caption is a child object, and a Text is no raycast target by default, so presses reach
  // the face below it.
  Text& t = label(o, "Label", UiLayout::stretch(6), std::move(caption), 34);
  t.bold = true;
  return b;
}

Slider& slider(SceneObject& parent, std::string name, UiLayout layout, SceneObject& target,
               std::string_view operation, Color fill_color) {
  // The slider's own rect is where a finger takes it; the track drawn inside is thinner.
  SceneObject& o = child(parent, std::move(name), layout);
  o.add_component<Image>(Color::clear());
  const float thickness = std::min(kTrackThickness, layout.size_delta.y);
  SceneObject& track = panel(
      o, "Track",
      UiLayout{.anchor_min = {0, 0.5f}, .anchor_max = {1, 0.5f}, .size_delta = {0, thickness}},
      Color::rgb8(40, 44, 60), {.corner_radius = thickness / 2});
  track.get_component<Image>()->raycast_target = false;
  SceneObject& fill =
      panel(track, "Fill", UiLayout::stretch(), fill_color, {.corner_radius = thickness / 2});
  fill.get_component<Image>()->raycast_target = false;
  const float knob = std::min(kKnobSize, layout.size_delta.y);
  // The knob's middle stands on the value, as the finger that drags it does.
  UiLayout knob_layout = UiLayout::at({0, 0.5f}, {knob, knob});
  knob_layout.pivot = {0.5f, 0.5f};
  SceneObject& handle = panel(
      o, "Handle", knob_layout, Color::white(),
      {.corner_radius = knob / 2, .border_width = 3, .border_color = darker(fill_color, 0.6f)});
  Slider& s = o.add_component<Slider>();
  s.fill = fill.get_component<UiRect>();
  s.handle = handle.get_component<UiRect>();
  s.add_on_value_changed(target, std::string(operation));
  return s;
}

}  // namespace pa::ui_build
