// The continue button of the game-over panel says, before it is pressed, how many life savers
// are left. With none left it says so and stays pressable: a press then brings the shortage
// notice and the way on (the hero's SavemePlay), as the continue rule has it.
#pragma once

#include "engine/scene/script.h"

namespace pa {

class Continueoffer : public Script {
 public:
  void on_enable() override;
};

}  // namespace pa
