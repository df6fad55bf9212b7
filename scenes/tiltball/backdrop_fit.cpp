#include "scenes/tiltball/backdrop_fit.h"

#include "engine/scene/scene_object.h"

namespace pa::tiltball {

void BackdropFit::on_enable() {
  if (camera) camera->background = clear;
  fit();
}

void BackdropFit::fit() {
  if (!camera) return;
  constexpr float kMargin = 1.1f;
  const float high = 2 * camera->effective_orthographic_size() * kMargin;
  const float wide = high * camera->aspect();
  placement().set_local_scale({wide, high, 1});
}

}  // namespace pa::tiltball
