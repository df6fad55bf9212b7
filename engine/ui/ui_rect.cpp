// Anchored rectangle layout.
#include "engine/ui/ui_rect.h"

#include <algorithm>

#include "engine/scene/inspector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace pa {
namespace {

// The rectangle an object's UiRect is laid out in, in screen pixels.
Rect parent_rect(const SceneObject& object) {
  // The nearest ancestor with either component wins. The canvas is tested first, so an object
  // carrying both counts as the whole screen; without either, the screen is used too.
  for (const Placement* p = object.placement().parent(); p; p = p->parent()) {
    const SceneObject& o = p->object();
    if (const auto* c = o.get_component<Canvas>()) return c->screen_rect();
    if (const auto* r = o.get_component<UiRect>()) return r->screen_rect();
  }
  const Screen& s = object.world().screen();
  return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

float scale_of(const SceneObject& object) {
  const Canvas* c = canvas_of(object);
  // Outside a canvas, layout units are plain pixels.
  return c ? c->scale_factor() : 1.0f;
}

}  // namespace

UiLayout UiLayout::stretch(float margin) {
  // size_delta is added to the anchors' span, so it must be negative to inset. A margin of 10 in a
  // parent 300 units wide gives 280, and the centred pivot leaves 10 on each side.
  return {.anchor_min = {0, 0},
          .anchor_max = {1, 1},
          .pivot = {0.5f, 0.5f},
          .anchored_position = {0, 0},
          .size_delta = {-2 * margin, -2 * margin}};
}

UiLayout UiLayout::at(Vec2 anchor, Vec2 size, Vec2 position) {
  // With the pivot at the anchor, an anchor of (1, 1) puts the rectangle's top right corner on the
  // parent's.
  return {.anchor_min = anchor,
          .anchor_max = anchor,
          .pivot = anchor,
          .anchored_position = position,
          .size_delta = size};
}

Rect UiRect::screen_rect() const {
  const SceneObject& o = object();
  if (const auto* c = o.get_component<Canvas>()) return c->screen_rect();
  Rect parent = parent_rect(o);
  float s = scale_of(o);
  const UiLayout& l = layout;
  Vec2 lo{parent.x + l.anchor_min.x * parent.width, parent.y + l.anchor_min.y * parent.height};
  Vec2 hi{parent.x + l.anchor_max.x * parent.width, parent.y + l.anchor_max.y * parent.height};
  // An inset larger than the parent gives an empty rectangle instead of a negative size.
  Vec2 size{std::max(0.0f, hi.x - lo.x + l.size_delta.x * s),
            std::max(0.0f, hi.y - lo.y + l.size_delta.y * s)};
  Vec3 moved = o.placement().local_position();
  // The parent is already in pixels, so only the offsets are scaled. With a parent 1440 pixels
  // wide at scale 2, centred anchors and pivot and a width of 100, the pivot lands at 720, the
  // size is 200 and the left edge is at 620.
  Vec2 pivot_at{lo.x + (hi.x - lo.x) * l.pivot.x + (l.anchored_position.x + moved.x) * s,
                lo.y + (hi.y - lo.y) * l.pivot.y + (l.anchored_position.y + moved.y) * s};
  return {pivot_at.x - size.x * l.pivot.x, pivot_at.y - size.y * l.pivot.y, size.x, size.y};
}

Rect UiRect::local_rect() const {
  Rect own = screen_rect();
  Rect parent = parent_rect(object());
  float s = scale_of(object());
  return {(own.x - parent.x) / s, (own.y - parent.y) / s, own.width / s, own.height / s};
}

void UiRect::inspect(Inspector& in) const {
  in.field("anchoredPosition", layout.anchored_position);
  in.field("sizeDelta", layout.size_delta);
}

}  // namespace pa
