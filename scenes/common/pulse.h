// A gentle pulse that draws the eye: the object's image (and its border) breathes between
// faint and full, on real time, so it goes on while a game is paused.
#pragma once

#include "engine/scene/script.h"

namespace pa {

class Pulse : public Script {
 public:
  float period = 1.2f;  ///< seconds per breath
  float faint = 0.35f;  ///< the alpha share at the faintest

  void on_enable() override;
  void every_frame() override;

 private:
  float time_ = 0;
  bool known_ = false;
  float color_alpha_ = 1, border_alpha_ = 1;
};

}  // namespace pa
