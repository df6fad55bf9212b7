// How a bubble leaves the board: thrown out of a burst group or dropped from rest, under the
// shooter's gravity, until it falls past the board's bottom edge.
#pragma once

#include <cstddef>

namespace pa {

class FallEffect;
class LBRect;

/// Sets `fall` off for the bubble at `place` of `count` leaving together. A thrown group's
/// first bubble (the one parked) leaves at 15 degrees, its last at 165, the others at random
/// between 15 and 175, each at 100 to 200 units a second; a dropped one falls from rest.
void set_off_falling(FallEffect& fall, bool thrown, std::size_t place, std::size_t count,
                     const LBRect& board);

}  // namespace pa
