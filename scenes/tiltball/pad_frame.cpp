#include "scenes/tiltball/pad_frame.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace pa::tiltball {

void Padframe::fit() {
  const Screen& screen = world().screen();
  const bool landscape = screen.width > screen.height;
  for (const Ref<SceneObject>& pad : pads)
    if (pad && pad->active_self() != landscape) pad->set_active(landscape);
  if (!camera || !canvas) return;
  // The level reaches two pixels under each pad, so rounding leaves no seam beside it.
  const float pad_pixels = landscape ? pad_width * canvas->scale_factor() - 2 : 0;
  const float side =
      std::clamp(pad_pixels / static_cast<float>(std::max(screen.width, 1)), 0.0f, 0.45f);
  const Rect viewport{side, 0, 1 - 2 * side, 1};
  if (!(camera->viewport == viewport)) camera->viewport = viewport;
}

}  // namespace pa::tiltball
