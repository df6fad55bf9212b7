/*
 * Tests a point against the rectangle with its four edges moved inwards by an offset.
 */
#include "game/bubbles/LBRect.h"

namespace pa {

bool LBRect::IsInInnerOffset(float offset, float x, float y) const {
  return left() + offset <= x && x <= left() + width() - offset && bottom() + offset <= y &&
         y <= bottom() + height() - offset;
}

}  // namespace pa
