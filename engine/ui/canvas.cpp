// Canvas scaling, visibility and registration with the UI service.
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/scene/inspector.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace pa {

void Canvas::on_attach() { world().ensure_service<UiSystem>().add(this); }

// The service is looked up here without being created, and a canvas detached when there is none
// has nothing to undo.
void Canvas::on_detach() {
  if (auto* u = world().service<UiSystem>()) u->remove(this);
}

bool Canvas::visible() const {
  if (!drawing_ || !active_and_enabled()) return false;
  // A canvas inside another shows only while the outer one does.
  const Placement* parent = placement().parent();
  // The search starts at the parent, because canvas_of would otherwise return this canvas and the
  // call would recurse forever. Each outer canvas asks its own outer one in turn.
  const Canvas* outer = parent ? canvas_of(parent->object()) : nullptr;
  return !outer || outer->visible();
}

float Canvas::scale_factor() const {
  if (scale_mode == CanvasScale::constant_pixel_size) {
    // A scale of zero or less reads as 1, as UiRect::local_rect divides by the result.
    return constant_scale > 0 ? constant_scale : 1.0f;
  }
  const Screen& s = world().screen();
  if (reference_resolution.x <= 0 || reference_resolution.y <= 0 || s.width <= 0 || s.height <= 0) {
    return 1;
  }
  // Blend in log space, so halving one side and doubling the other cancels out.
  float w = std::log2(static_cast<float>(s.width) / reference_resolution.x);
  float h = std::log2(static_cast<float>(s.height) / reference_resolution.y);
  // For a 720 x 1280 reference on a 1440 x 1280 screen, w is 1 and h is 0; a match of 0.5 gives
  // 2^0.5, about 1.41.
  return std::exp2(w + (h - w) * clamp01(match_width_or_height));
}

Rect Canvas::screen_rect() const {
  const Screen& s = world().screen();
  return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Canvas::inspect(Inspector& in) const {
  in.field("drawing", drawing_);
  in.field("sortingOrder", sort_order);
}

Canvas* canvas_of(const SceneObject& object) {
  for (const Placement* p = &object.placement(); p; p = p->parent()) {
    if (auto* c = p->object().get_component<Canvas>()) return c;
  }
  return nullptr;
}

void fit_to_screen(Canvas& canvas, const Screen& screen) {
  const Vec2 ref = canvas.reference_resolution;
  if (screen.width <= 0 || screen.height <= 0 || ref.x <= 0 || ref.y <= 0) return;
  // Compares aspect ratios without dividing. A 1000 x 1280 screen against 720 x 1280 gives 1280000
  // > 921600, so it matches the height at scale 1 and 280 pixels are spare across. Equal ratios
  // match the width.
  const bool wider =
      static_cast<float>(screen.width) * ref.y > ref.x * static_cast<float>(screen.height);
  canvas.scale_mode = CanvasScale::scale_with_screen_size;
  canvas.match_width_or_height = wider ? 1.0f : 0.0f;
}

}  // namespace pa
