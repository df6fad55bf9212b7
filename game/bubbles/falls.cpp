#include "game/bubbles/falls.h"

#include "engine/core/random.h"
#include "game/bubbles/FallEffect.h"
#include "game/bubbles/G.h"
#include "game/bubbles/LBRect.h"

namespace pa {

void set_off_falling(FallEffect& fall, bool thrown, std::size_t place, std::size_t count,
                     const LBRect& board) {
  fall.gravity = 1500;
  if (!thrown) {
    fall.initialVelocity = 0;
    fall.initialAngle = 0;
  } else {
    fall.initialAngle = place == 0           ? 15.0f
                        : place == count - 1 ? 165.0f
                                             : random().range_float(15, 175);
    fall.initialVelocity = random().range_float(100, 200);
  }
  fall.lowerLimit = board.bottom();
  // Thrown bubbles bounce off the side walls instead of flying out past them.
  fall.leftLimit = board.left() + G::radius;
  fall.rightLimit = board.right() - G::radius;
}

}  // namespace pa
