#include "platform/gles/ui_pass.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphics.h"

namespace pa::gles {
namespace {

constexpr float kButtonLift = 4;  // canvas units a raised button stands above its shadow

// The part of `r` a sprite of `aspect` (width / height) fills when it keeps its aspect.
Rect fit(Rect r, float aspect) {
  if (aspect <= 0 || r.height <= 0) return r;
  if (r.width / r.height > aspect) {
    float w = r.height * aspect;
    return {r.x + (r.width - w) / 2, r.y, w, r.height};
  }
  float h = r.width / aspect;
  return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

// A label on a button, or a child of one, sinks with it while it is held.
bool sits_on_pressed_button(const SceneObject& o) {
  const Button* b = o.get_component<Button>();
  if (b == nullptr && o.placement().parent() != nullptr) {
    b = o.placement().parent()->object().get_component<Button>();
  }
  return b != nullptr && b->pressed();
}

void paint_image(const Image& image, const UiDrawItem& item, Painter& painter) {
  Rect r = item.rect;
  const PanelStyle& panel = image.panel;
  float radius = panel.corner_radius * item.scale;
  if (const Button* button = image.object().get_component<Button>()) {
    float lift = kButtonLift * item.scale;
    if (button->pressed()) {
      r.y -= lift * 0.75f;  // sinks onto its shadow
    } else if (button->interactable) {
      // Only the band that shows below the face is drawn; the face hides the rest.
      float softness = lift * 1.5f;
      float band = std::min(r.height, lift + 2 * radius + softness);
      painter.shadow({r.x, r.y - lift, r.width, band}, Color{0, 0, 0, 0.35f * item.color.a}, radius,
                     softness);
    }
  }
  if (image.sprite.valid()) {
    const Sprite& s = image.sprite;
    Rect uv = s.uv_rect();
    Rect area =
        image.preserve_aspect && s.rect.height > 0 ? fit(r, s.rect.width / s.rect.height) : r;
    painter.image(area, s.texture, {uv.x, uv.y, uv.x + uv.width, uv.y + uv.height}, item.color);
    return;
  }
  // The border fades with the control's state tint (disabled buttons), not with the fill.
  float tint = image.color.a > 0 ? item.color.a / image.color.a : 1;
  painter.fill(r, item.color, radius, panel.border_width * item.scale,
               panel.border_color.with_alpha(panel.border_color.a * tint));
}

void paint_text(const Text& text, const UiDrawItem& item, Painter& painter) {
  TextStyle style;
  style.line_height = text.font_size * item.scale;
  style.line_spacing = text.line_spacing;
  style.bold = text.bold;
  style.align = anchor_align(text.alignment);
  style.wrap_width = text.wrap ? item.rect.width : 0;
  Rect r = item.rect;
  if (sits_on_pressed_button(text.object())) r.y -= kButtonLift * 0.75f * item.scale;
  painter.text(text.text, r, style, text.alignment, item.color);
}

}  // namespace

void paint_ui(const std::vector<UiDrawItem>& items, Painter& painter) {
  for (const UiDrawItem& item : items) {
    painter.set_turn(item.rect.center(), item.turn);
    if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
      paint_image(*image, item, painter);
    } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
      paint_text(*text, item, painter);
    }
  }
  painter.set_turn({}, {1, 0});
}

}  // namespace pa::gles
