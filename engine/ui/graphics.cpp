// UI graphics: visibility and inspection.
#include "engine/ui/graphics.h"

#include "engine/scene/inspector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace pa {

UiRect* UiGraphic::rect() const { return object().get_component<UiRect>(); }

// Without a UiRect there is no rectangle to draw in, so the graphic counts as hidden, as it does
// outside a canvas. The canvas checks its outer canvases too.
bool UiGraphic::visible() const {
  if (!active_and_enabled() || !rect()) return false;
  const Canvas* c = canvas_of(object());
  return c && c->visible();
}

void Image::inspect(Inspector& in) const {
  in.field("color", color);
  in.field("raycastTarget", raycast_target);
}

void Text::inspect(Inspector& in) const {
  in.field("text", text);
  in.field("color", color);
}

}  // namespace pa
