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
  /// The scene's effects, found by these names: the flash's particle system, one for the
  /// fragments of each colour (1 to 8), and the `BurstPoints` the points a burst earns float
  /// up from. Spelled out, so a pop builds no string.
  static constexpr std::string_view kFlashName = "burstflash";
  static constexpr std::string_view kFragmentNames[] = {"burstbits1", "burstbits2", "burstbits3",
                                                        "burstbits4", "burstbits5", "burstbits6",
                                                        "burstbits7", "burstbits8"};
  static constexpr std::string_view kPointsName = "burstpoints";
  static constexpr int kFragments = 7;  ///< thrown by each bubble that bursts

  void inspect(Inspector& in) const override;
  void every_frame() override;

 private:
  void pop();

  bool falling_ = false;
  float spin_ = 0;  ///< degrees a second
};

}  // namespace pa
