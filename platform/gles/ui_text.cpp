#include "platform/gles/ui_text.h"

#include <algorithm>
#include <array>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace pa::gles {
namespace {

// A label on a button, or a child of one, sinks with it while it is held.
bool sits_on_pressed_button(const SceneObject& o) {
  const Button* b = o.get_component<Button>();
  if (b == nullptr && o.placement().parent() != nullptr) {
    b = o.placement().parent()->object().get_component<Button>();
  }
  return b != nullptr && b->pressed();
}

// The box round `r` turned about `centre` so that its x axis points along `axis`.
Rect turned_bounds(Rect r, Vec2 centre, Vec2 axis) {
  const std::array<Vec2, 4> corners{Vec2{r.x, r.y}, Vec2{r.x_max(), r.y}, Vec2{r.x, r.y_max()},
                                    Vec2{r.x_max(), r.y_max()}};
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vec2 c : corners) {
    const Vec2 d{c.x - centre.x, c.y - centre.y};
    const Vec2 p{centre.x + d.x * axis.x - d.y * axis.y, centre.y + d.x * axis.y + d.y * axis.x};
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

TextStyle ui_text_style(const Text& text, const UiDrawItem& item) {
  TextStyle style;
  style.line_height = text.font_size * item.scale;
  style.line_spacing = text.line_spacing;
  style.bold = text.bold;
  style.align = anchor_align(text.alignment);
  style.wrap_width = text.wrap ? item.rect.width : 0;
  return style;
}

Rect ui_text_area(const Text& text, const UiDrawItem& item) {
  Rect r = item.rect;
  if (sits_on_pressed_button(text.object())) r.y -= kButtonLift * 0.75f * item.scale;
  return r;
}

const std::vector<Rect>& UiTextInk::lines(const Text& text, const UiDrawItem& item) {
  lines_.clear();
  const TextBlock& block = layout_.layout(text.text, ui_text_style(text, item), fonts_, atlas_);
  const Vec2 origin = block_origin(block.size, ui_text_area(text, item), text.alignment);
  for (size_t line = 0; line < block.line_starts.size(); ++line) {
    const size_t end =
        line + 1 < block.line_starts.size() ? block.line_starts[line + 1] : block.quads.size();
    if (block.line_starts[line] == end) continue;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (size_t i = block.line_starts[line]; i < end; ++i) {
      const Rect& q = block.quads[i].box;
      x0 = std::min(x0, q.x), y0 = std::min(y0, q.y);
      x1 = std::max(x1, q.x_max()), y1 = std::max(y1, q.y_max());
    }
    const Rect box{origin.x + x0, origin.y + y0, x1 - x0, y1 - y0};
    lines_.push_back(turned_bounds(box, item.rect.center(), item.turn));
  }
  return lines_;
}

}  // namespace pa::gles
