// Short-hands for building screens in code: canvases, panels, labels, buttons and sliders as
// scene objects with their rectangles, named as the scene conventions ask.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"

namespace pa {

class World;
class SceneObject;

namespace ui_build {

/// A screen-space canvas object laid out for a portrait phone (720 x 1280 units).
SceneObject& canvas(World& world, std::string name, int sort_order = 0);
/// An object with a rectangle and nothing drawn (a group).
SceneObject& group(SceneObject& parent, std::string name, UiLayout layout);
/// A filled (optionally rounded, bordered) panel.
SceneObject& panel(SceneObject& parent, std::string name, UiLayout layout, Color color,
                   PanelStyle style = {});
/// A text label.
Text& label(SceneObject& parent, std::string name, UiLayout layout, std::string text,
            float font_size, Color color = Color::white(),
            TextAnchor alignment = TextAnchor::middle_center);
/// A button with a caption, bound to `operation` on `target` (named after the operation unless
/// `name` is given).
Button& button(SceneObject& parent, UiLayout layout, std::string caption, SceneObject& target,
               std::string_view operation, Color color, std::string name = {});
/// A horizontal slider 0..1 with a track, fill and handle, bound to `operation` on `target`.
Slider& slider(SceneObject& parent, std::string name, UiLayout layout, SceneObject& target,
               std::string_view operation, Color fill_color);

}  // namespace ui_build
}  // namespace pa
