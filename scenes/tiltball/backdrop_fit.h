// Keeps a level's backdrop behind the camera's whole view, on a tall phone or an ultra-wide
// window as on the usual shapes it was painted for.
#pragma once

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/scene/handle.h"
#include "engine/scene/script.h"

namespace pa::tiltball {

class BackdropFit : public Script {
 public:
  Ref<Camera> camera;
  /// Its size on usual windows, in world units: it never shrinks below it, so the hills keep
  /// their place at the foot of the view.
  Vec2 least{30, 30};
  /// The camera's clear colour while the backdrop shows: its sky's top, which fills the view
  /// above the backdrop's gradient.
  Color clear = Color::black();

  void on_enable() override;
  void every_frame() override { fit(); }

 private:
  void fit();
};

}  // namespace pa::tiltball
