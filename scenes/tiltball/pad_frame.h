// On a screen on its side the steering buttons stand in pads down both edges, a frame round the
// level: the level's camera draws only between the pads, so no part of the level is hidden
// under them (and no pixel is drawn there for nothing). Upright, the pads go and the camera
// draws the whole screen.
#pragma once

#include <array>

#include "engine/render/camera.h"
#include "engine/scene/handle.h"
#include "engine/scene/script.h"
#include "engine/ui/canvas.h"

namespace pa::tiltball {

class Padframe : public Script {
 public:
  Ref<Camera> camera;
  /// The pads' canvas, whose units `pad_width` is in.
  Ref<Canvas> canvas;
  std::array<Ref<SceneObject>, 2> pads;
  float pad_width = 280;

  void on_enable() override { fit(); }
  void every_frame() override { fit(); }

 private:
  void fit();
};

}  // namespace pa::tiltball
