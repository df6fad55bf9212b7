// Keeps a control big enough for a finger on any screen: its rectangle grows past its laid-out
// size wherever the canvas scale would make it smaller than `min_pixels` on screen.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/script.h"

namespace pa {

class TouchSize : public Script {
 public:
  /// The size as laid out, in canvas units.
  Vec2 size{44, 44};
  /// The smallest size on screen, in pixels, along each side.
  float min_pixels = 48;

  void on_enable() override { follow_screen(); }
  void every_frame() override { follow_screen(); }

 private:
  void follow_screen();
};

}  // namespace pa
