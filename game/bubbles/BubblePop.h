// How a bubble leaving the board looks: one that bursts with its group pops, with a flash and
// fragments of its colour on top of its fall, and every falling bubble tumbles as it goes. It
// watches its own bubble for the FallEffect the shooter adds and only draws: the fall is the
// FallEffect's, and no random number of the game is drawn.
#pragma once

#include <string_view>

#include "engine/scene/script.h"

namespace pa {

class BubblePop : public Script {
 public:
  /// The scene's effects: a particle system named "burstflash", and "burstbits1" to
  /// "burstbits8" for the fragments of each colour; the points a burst earns float up from it
  /// by the `BurstPoints` on the object named "burstpoints".
  static constexpr int kFragments = 7;
  static constexpr std::string_view kPointsName = "burstpoints";

  void inspect(Inspector& in) const override;
  void every_frame() override;

 private:
  void pop();

  bool falling_ = false;
  float spin_ = 0;  ///< degrees a second
};

}  // namespace pa
