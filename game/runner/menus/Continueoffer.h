// The continue button of the game-over panel says, before it is pressed, how many life savers
// are left; with none it is greyed and says so, so the player is not told only after a press.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/script.h"

namespace pa {

class Continueoffer : public Script {
 public:
  Color spent_color = Color::rgb8(96, 100, 112);

  void inspect(Inspector& in) const override;
  void on_enable() override;

 private:
  bool face_known_ = false;
  Color face_color_;
};

}  // namespace pa
