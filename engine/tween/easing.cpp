// The easing curves (the classic Penner set), each mapping 0 to 0 and 1 to 1.
#include "engine/tween/easing.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/core/math.h"

namespace pa {

namespace {

float power_in(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float power_out(float t, int n) { return 1 - std::pow(1 - t, static_cast<float>(n)); }
float power_in_out(float t, int n) {
  float p = static_cast<float>(n);
  return t < 0.5f ? std::pow(2.0f, p - 1) * std::pow(t, p) : 1 - std::pow(2 - 2 * t, p) / 2;
}

// Four parabolas of the same steepness, each shifted in time and raised so that it joins its
// neighbour at height 1. The first climbs from 0 to 1 at t = 1/2.75; the next ones dip to 0.75,
// 0.9375 and 0.984375, and the last is back at 1 when t = 1. The comma operator shifts t before
// the parabola reads it, so the offsets and heights must be changed together.
float bounce_out(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  return t -= 2.625f / d, n * t * t + 0.984375f;
}

// Sets how far the back curves swing out: the cubic (k + 1)t^3 - kt^2 with this k dips to about
// -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;
// The in-out curve halves the height of each side, so it needs a larger constant to keep an
// overshoot of about 0.1.
constexpr float kBackInOut = kBack * 1.525f;

// Both name lookups scan this one table, so a name and its curve convert back and forth. A new
// curve needs a row here and a larger array size; without a row, ease_name would report it as
// "linear".
constexpr std::array<std::pair<EaseType, std::string_view>, 31> kNames = {{
    {EaseType::linear, "linear"},
    {EaseType::ease_in_quad, "easeInQuad"},
    {EaseType::ease_out_quad, "easeOutQuad"},
    {EaseType::ease_in_out_quad, "easeInOutQuad"},
    {EaseType::ease_in_cubic, "easeInCubic"},
    {EaseType::ease_out_cubic, "easeOutCubic"},
    {EaseType::ease_in_out_cubic, "easeInOutCubic"},
    {EaseType::ease_in_quart, "easeInQuart"},
    {EaseType::ease_out_quart, "easeOutQuart"},
    {EaseType::ease_in_out_quart, "easeInOutQuart"},
    {EaseType::ease_in_quint, "easeInQuint"},
    {EaseType::ease_out_quint, "easeOutQuint"},
    {EaseType::ease_in_out_quint, "easeInOutQuint"},
    {EaseType::ease_in_sine, "easeInSine"},
    {EaseType::ease_out_sine, "easeOutSine"},
    {EaseType::ease_in_out_sine, "easeInOutSine"},
    {EaseType::ease_in_expo, "easeInExpo"},
    {EaseType::ease_out_expo, "easeOutExpo"},
    {EaseType::ease_in_out_expo, "easeInOutExpo"},
    {EaseType::ease_in_circ, "easeInCirc"},
    {EaseType::ease_out_circ, "easeOutCirc"},
    {EaseType::ease_in_out_circ, "easeInOutCirc"},
    {EaseType::ease_in_back, "easeInBack"},
    {EaseType::ease_out_back, "easeOutBack"},
    {EaseType::ease_in_out_back, "easeInOutBack"},
    {EaseType::ease_in_bounce, "easeInBounce"},
    {EaseType::ease_out_bounce, "easeOutBounce"},
    {EaseType::ease_in_out_bounce, "easeInOutBounce"},
    {EaseType::ease_in_elastic, "easeInElastic"},
    {EaseType::ease_out_elastic, "easeOutElastic"},
    {EaseType::ease_in_out_elastic, "easeInOutElastic"},
}};

}  // namespace

// The first test is written as a negation so that a NaN progress also gives 0 instead of spreading
// into positions and colours.
float ease(EaseType type, float t) {
  // Exact ends, whatever rounding the formulas do near them.
  if (!(t > 0)) return 0;
  // Past this line t lies strictly between 0 and 1. That keeps the square roots of the circ curves
  // off negative numbers and hides the small gaps of the expo curves, which would give 2^-10,
  // about 0.001, at t = 0.
  if (t >= 1) return 1;
  switch (type) {
    case EaseType::linear:
      return t;
    case EaseType::ease_in_quad:
      return power_in(t, 2);
    case EaseType::ease_out_quad:
      return power_out(t, 2);
    case EaseType::ease_in_out_quad:
      return power_in_out(t, 2);
    case EaseType::ease_in_cubic:
      return power_in(t, 3);
    case EaseType::ease_out_cubic:
      return power_out(t, 3);
    case EaseType::ease_in_out_cubic:
      return power_in_out(t, 3);
    case EaseType::ease_in_quart:
      return power_in(t, 4);
    case EaseType::ease_out_quart:
      return power_out(t, 4);
    case EaseType::ease_in_out_quart:
      return power_in_out(t, 4);
    case EaseType::ease_in_quint:
      return power_in(t, 5);
    case EaseType::ease_out_quint:
      return power_out(t, 5);
    case EaseType::ease_in_out_quint:
      return power_in_out(t, 5);
    case EaseType::ease_in_sine:
      return 1 - std::cos(t * kPi / 2);
    case EaseType::ease_out_sine:
      return std::sin(t * kPi / 2);
    case EaseType::ease_in_out_sine:
      return (1 - std::cos(kPi * t)) / 2;
    case EaseType::ease_in_expo:
      return std::pow(2.0f, 10 * t - 10);
    case EaseType::ease_out_expo:
      return 1 - std::pow(2.0f, -10 * t);
    case EaseType::ease_in_out_expo:
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, 10 - 20 * t)) / 2;
    case EaseType::ease_in_circ:
      return 1 - std::sqrt(1 - t * t);
    case EaseType::ease_out_circ:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case EaseType::ease_in_out_circ:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    case EaseType::ease_in_back:
      return (kBack + 1) * t * t * t - kBack * t * t;
    case EaseType::ease_out_back: {
      float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    // Each half is a back curve at double speed and half height. At t = 0.25, u is 0.5 and the
    // result is about -0.1; at t = 0.75, u is -0.5 and the result is about 1.1.
    case EaseType::ease_in_out_back: {
      float u = 2 * t;
      if (t < 0.5f) return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
      u -= 2;
      return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
    }
    // The out curve turned round in both time and value, so the small bounces come first.
    case EaseType::ease_in_bounce:
      return 1 - bounce_out(1 - t);
    case EaseType::ease_out_bounce:
      return bounce_out(t);
    case EaseType::ease_in_out_bounce:
      return t < 0.5f ? (1 - bounce_out(1 - 2 * t)) / 2 : (1 + bounce_out(2 * t - 1)) / 2;
    // A sine with a period of 0.3 in t under a growing power of two. The 10.75 sets the phase: as
    // t nears 1 the angle nears -pi/2, so the two minus signs cancel and the curve arrives at 1.
    case EaseType::ease_in_elastic:
      return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
    case EaseType::ease_out_elastic:
      return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
    // Both halves share this sine. At t = 0.5 its angle is -1.125 * 2pi / 4.5 = -pi/2, so s is -1
    // and either branch gives 0.5, which leaves no jump at the switch.
    case EaseType::ease_in_out_elastic: {
      float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
      return t < 0.5f ? -std::pow(2.0f, 20 * t - 10) * s / 2
                      : std::pow(2.0f, 10 - 20 * t) * s / 2 + 1;
    }
  }
  // Reached only by a value that is not one of the enumerators, since each case above returns.
  return t;
}

std::string_view ease_name(EaseType type) {
  for (const auto& [t, name] : kNames) {
    if (t == type) return name;
  }
  return "linear";
}

std::optional<EaseType> parse_ease(std::string_view name) {
  for (const auto& [t, n] : kNames) {
    if (n == name) return t;
  }
  return std::nullopt;
}

}  // namespace pa
