// The ceiling's cadence: every parking counts toward the next drop of the compressor; it
// shakes from parking timeBeforeNewRoot − 1 on and drops one row pitch at parking
// timeBeforeNewRoot + 1, after which the count starts again.
#pragma once

#include "game/bubbles/G.h"

namespace pa {

class SceneObject;

/// How far the ceiling drops at a time: one row pitch, √3 radii.
inline constexpr float kRowPitch = G::radius * kSqrt3;

enum class CeilingMove { none, shake, drop };

/// What the ceiling does after the parking that brought the count to `parkings`.
CeilingMove ceiling_move(int parkings, int timeBeforeNewRoot);
/// Shakes the compressor about its place, 5 units each way, a second a pass, until stopped.
void shake_compressor(SceneObject& compressor);

}  // namespace pa
