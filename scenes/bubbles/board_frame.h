// Frames the bubble board on any screen: as large as the screen allows, between the display's
// bands at the top and foot of an upright screen, in the middle of a wide one (the display
// sits beside it there). Touches aim through the same camera, so they land where the board is.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/script.h"

namespace pa {
class Camera;
class Canvas;
}  // namespace pa

namespace pa::bubbles {

class BoardFrame : public Script {
 public:
  Ref<Camera> camera;
  /// The display's canvas, whose units the bands are measured in.
  Ref<Canvas> canvas;
  /// The world area that must show whole: the board with the cannon and the next bubble.
  Vec2 view_size{470, 820};
  float view_centre_y = -30;
  /// Canvas units the display takes at the top and the foot of an upright screen.
  float top_band = 0, bottom_band = 0;

  void on_enable() override { frame(); }
  void every_frame() override { frame(); }

 private:
  void frame();
};

}  // namespace pa::bubbles
