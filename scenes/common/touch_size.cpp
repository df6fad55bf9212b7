/*
 * Recomputes a control's size from the canvas scale each frame, never going below the laid-out
 * size.
 */
#include "scenes/common/touch_size.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace pa {

void TouchSize::follow_screen() {
  auto* rect = object().get_component<UiRect>();
  const Canvas* canvas = canvas_of(object());
  if (!rect || !canvas) return;
  const float scale = canvas->scale_factor();
  if (scale <= 0) return;
  // Pixels to canvas units: at scale 0.5, 48 pixels need 96 units, so a 44-unit side grows to 96;
  // at scale 2 they need 24, and 44 stays.
  const float least = min_pixels / scale;
  rect->layout.size_delta = {std::max(size.x, least), std::max(size.y, least)};
}

}  // namespace pa
