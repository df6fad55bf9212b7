/*
 * Provides stateless rounding, blending and stepping helpers for numbers, angles, vectors, colours
 * and rotations.
 */
#include "engine/core/interpolate.h"

#include <cmath>

namespace pa {

float round_half_even(float v) { return std::nearbyint(v); }  // default rounding mode: to even

float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

float delta_angle(float a, float b) {
  // The remainder lies within one turn either way, so a single correction is enough: from 350 to
  // 10 it is -340, which becomes 20.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

float lerp_angle(float a, float b, float t) { return a + delta_angle(a, b) * clamp01(t); }

Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * clamp01(t); }
Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * clamp01(t); }

Color lerp(Color a, Color b, float t) {
  t = clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Quat nlerp(Quat a, Quat b, float t) {
  t = clamp01(t);
  // A quaternion and its negation are the same rotation, so flipping b when the dot product is
  // negative selects the shorter arc.
  if (Quat::dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
              a.w + (b.w - a.w) * t}
      .normalized();
}

float move_towards(float current, float target, float max_delta) {
  if (std::fabs(target - current) <= max_delta) return target;
  return current + (target > current ? max_delta : -max_delta);
}

Vec3 move_towards(Vec3 current, Vec3 target, float max_delta) {
  Vec3 d = target - current;
  float l = d.length();
  // Returning the target itself avoids overshoot, and the tiny-length test prevents a division by
  // zero when max_delta is negative.
  if (l <= max_delta || l < 1e-6f) return target;
  return current + d / l * max_delta;
}

}  // namespace pa
