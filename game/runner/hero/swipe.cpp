#include "game/runner/hero/swipe.h"

#include <cmath>

namespace pa {

bool is_swipe(bool moved, Vec2 way, float least) { return moved && way.length() > least; }

SwipeSide swipe_side(Vec2 start, Vec2 last, Vec2 way) {
  if (std::fabs(way.x) <= std::fabs(way.y)) return SwipeSide::none;
  if (last.x > start.x) return SwipeSide::right;
  if (last.x < start.x) return SwipeSide::left;
  return SwipeSide::none;
}

}  // namespace pa
