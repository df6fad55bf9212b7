#include "scenes/bubbles/board_frame.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace pa::bubbles {

void BoardFrame::frame() {
  Camera* cam = camera.get();
  const Screen& screen = world().screen();
  if (!cam || screen.width <= 0 || screen.height <= 0) return;
  const auto width = static_cast<float>(screen.width);
  const auto height = static_cast<float>(screen.height);
  const bool upright = height >= width;
  const float units = canvas ? canvas->scale_factor() : 1;
  const float top = upright ? top_band * units : 0;
  const float bottom = upright ? bottom_band * units : 0;
  const float room = std::max(1.0f, height - top - bottom);
  // Screen pixels per world unit, and the view's middle put in the middle of the room left.
  const float scale = std::min(width / view_size.x, room / view_size.y);
  cam->letterbox.reset();
  cam->orthographic_size = height / (2 * scale);
  const Vec3 at = cam->placement().position();
  const Vec3 wanted{0, view_centre_y - (bottom - top) / (2 * scale), at.z};
  if (wanted.x != at.x || wanted.y != at.y) cam->placement().set_position(wanted);
}

}  // namespace pa::bubbles
