// Rounding and the three interpolations; every factor is clamped to [0, 1].
#pragma once

#include "engine/core/math.h"

namespace pa {

/// Nearest integer value, an exact half going to the even neighbour.
float round_half_even(float v);
/// Linear interpolation of numbers.
float lerp(float a, float b, float t);
/// Interpolation of angles in degrees the shortest way round.
float lerp_angle(float a, float b, float t);
/// Signed shortest difference from angle a to angle b, in (-180, 180].
float delta_angle(float a, float b);
Vec2 lerp(Vec2 a, Vec2 b, float t);
Vec3 lerp(Vec3 a, Vec3 b, float t);
Color lerp(Color a, Color b, float t);
/// Normalized linear interpolation of rotations, taking the shorter arc.
Quat nlerp(Quat a, Quat b, float t);
/// Moves `current` towards `target` by at most `max_delta`.
float move_towards(float current, float target, float max_delta);
Vec3 move_towards(Vec3 current, Vec3 target, float max_delta);

}  // namespace pa
