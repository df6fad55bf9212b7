// A swipe as the hero reads it: the finger's way from where it came down to where it last
// moved. A release counts only after a move and only past the least length; of those, only a
// mostly sideways swipe starts an attack, to the side it went.
#pragma once

#include "engine/core/math.h"

namespace pa {

enum class SwipeSide { none, right, left };

/// Whether a release ends a swipe: the finger moved since it came down, and `way` is longer
/// than `least` pixels (a swipe of exactly `least` does not count).
bool is_swipe(bool moved, Vec2 way, float least);
/// The side of a swipe from `start` to `last` along `way`: none unless |x| beats |y|.
SwipeSide swipe_side(Vec2 start, Vec2 last, Vec2 way);

}  // namespace pa
