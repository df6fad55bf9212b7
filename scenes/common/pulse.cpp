#include "scenes/common/pulse.h"

#include <cmath>
#include <numbers>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"

namespace pa {

void Pulse::on_enable() {
  time_ = 0;
  if (known_) return;
  if (const auto* image = object().get_component<Image>()) {
    color_alpha_ = image->color.a;
    border_alpha_ = image->panel.border_color.a;
    known_ = true;
  }
}

void Pulse::every_frame() {
  auto* image = object().get_component<Image>();
  if (!image || period <= 0) return;
  time_ = std::fmod(time_ + world().time().unscaled_delta_time(), period);
  const float wave = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * time_ / period);
  const float share = faint + (1 - faint) * wave;
  image->color.a = color_alpha_ * share;
  image->panel.border_color.a = border_alpha_ * share;
}

}  // namespace pa
