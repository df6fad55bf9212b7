// Keeps a level's sky a little larger than the camera's whole view on any window, from a tall
// phone to an ultra-wide screen, and the camera's clear colour its top colour.
#pragma once

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/scene/handle.h"
#include "engine/scene/script.h"

namespace pa::tiltball {

class BackdropFit : public Script {
 public:
  Ref<Camera> camera;
  /// The camera's clear colour while the backdrop shows: its sky's top, which fills the view
  /// above the backdrop's gradient.
  Color clear = Color::black();

  void on_enable() override;
  void every_frame() override { fit(); }

 private:
  void fit();
};

}  // namespace pa::tiltball
