#include "scenes/tiltball/view_fit.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/tiltball/Follow_Targetmy.h"

namespace pa::tiltball {

void ViewFit::fit() {
  auto* camera = object().get_component<Camera>();
  const Screen& screen = world().screen();
  if (!camera || screen.width <= 0 || screen.height <= 0) return;
  const Vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
  if (size == screen_) return;
  screen_ = size;
  auto* follow = object().get_component<Follow_Targetmy>();
  if (size.x > size.y) {
    camera->letterbox = Letterbox{.world_size = {landscape_view, landscape_view}, .bars = false};
    if (follow) follow->offset = landscape_offset;
    return;
  }
  const float units = canvas ? canvas->scale_factor() : size.x / 720;
  const float top = top_band * units;
  const float room = std::max(1.0f, size.y - top - foot_band * units);
  const float width = std::clamp(size.x * room_span / room, least_width, most_width);
  camera->letterbox = Letterbox{.world_size = {width, width}, .bars = false};
  if (!follow) return;
  // The ball's height over the view's middle, in level units, and the offset that puts it there:
  // the camera looks down past the vertical, so the middle of the view lies below it.
  const float per_pixel = width / size.x;
  const float above = (size.y / 2 - (top + ball_height * room)) * per_pixel;
  const Vec3 up = placement().rotation() * Vec3::up();
  const float along = std::abs(up.z) > 1e-3f ? -(above + height * up.y) / up.z : 0;
  follow->offset = {ball_left * width, height, along};
}

}  // namespace pa::tiltball
