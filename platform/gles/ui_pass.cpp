#include "platform/gles/ui_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphics.h"
#include "platform/gles/ui_text.h"

namespace pa::gles {
namespace {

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

bool unturned(const UiDrawItem& item) { return item.turn.x == 1 && item.turn.y == 0; }

Rect inset(Rect r, float by) {
  return {r.x + by, r.y + by, std::max(r.width - 2 * by, 0.0f), std::max(r.height - 2 * by, 0.0f)};
}

Rect intersection(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x_max(), b.x_max()), y1 = std::min(a.y_max(), b.y_max());
  return x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

float area(Rect r) { return r.width * r.height; }

// A flat fill with square corners and no border: the same colour to the last pixel.
bool plain_fill(const Image& image, const UiDrawItem& item) {
  return !image.sprite.valid() && image.panel.corner_radius * item.scale < 0.5f &&
         image.panel.border_width <= 0 && unturned(item) &&
         image.object().get_component<Button>() == nullptr;
}

// The part of the screen an item surely paints opaque, or an empty rect.
Rect opaque_part(const UiDrawItem& item) {
  const auto* image = dynamic_cast<const Image*>(item.graphic);
  if (image == nullptr || !unturned(item) || item.color.a < 1) return {};
  Rect r = item.rect;
  // A button's face sinks while held: what it covers either way.
  if (image->object().get_component<Button>() != nullptr) {
    r.height -= kButtonLift * 0.75f * item.scale;
  }
  if (image->sprite.valid()) {
    const TexturePtr& t = image->sprite.texture;
    return !image->preserve_aspect && t && t->opaque() ? r : Rect{};
  }
  const PanelStyle& panel = image->panel;
  const float border = panel.border_width * item.scale;
  if (border > 0 && panel.border_color.a < 1) r = inset(r, border);
  // Rounded corners leave the rectangle in by 0.3 of their radius opaque, and the edge fades
  // over a pixel centred on the outline.
  const float radius = std::min(panel.corner_radius * item.scale, std::min(r.width, r.height) / 2);
  return inset(r, radius * (1 - std::sqrt(0.5f)) + 0.5f);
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
  painter.text(text.text, ui_text_area(text, item), ui_text_style(text, item), text.alignment,
               item.color);
}

}  // namespace

UiCover ui_cover(const std::vector<UiDrawItem>& items, int width, int height) {
  for (size_t i = items.size(); i-- > 0;) {
    // Opaque over the middle of every pixel of the screen.
    const Rect r = opaque_part(items[i]);
    if (r.x > 0.5f || r.y > 0.5f || r.x_max() < static_cast<float>(width) - 0.5f ||
        r.y_max() < static_cast<float>(height) - 0.5f) {
      continue;
    }
    const auto& image = static_cast<const Image&>(*items[i].graphic);
    const bool clear = plain_fill(image, items[i]);
    return {.first = clear ? i + 1 : i, .whole = true, .clear = clear, .color = items[i].color};
  }
  return {};
}

void paint_ui(const std::vector<UiDrawItem>& items, Painter& painter, size_t first) {
  // Fills this large are drawn around what hides them (shades and backdrops behind a card).
  const float screen_area = area(Rect{0, 0, painter.width(), painter.height()});
  for (size_t i = first; i < items.size(); ++i) {
    const UiDrawItem& item = items[i];
    painter.set_turn(item.rect.center(), item.turn);
    if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
      if (plain_fill(*image, item) && area(item.rect) >= screen_area / 4) {
        // The largest opaque part of an item over it is left out, with a pixel of its edge to
        // spare, if it is worth the pieces.
        Rect hole{};
        for (size_t j = i + 1; j < items.size(); ++j) {
          const Rect covered = inset(intersection(opaque_part(items[j]), item.rect), 1);
          if (area(covered) > area(hole)) hole = covered;
        }
        painter.fill_around(item.rect, area(hole) > area(item.rect) / 10 ? hole : Rect{},
                            item.color);
        continue;
      }
      paint_image(*image, item, painter);
    } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
      paint_text(*text, item, painter);
    }
  }
  painter.set_turn({}, {1, 0});
}

}  // namespace pa::gles
