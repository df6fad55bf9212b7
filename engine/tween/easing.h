// Easing curves: map a tween's linear progress in [0, 1] to its eased progress.
#pragma once

#include <optional>
#include <string_view>

namespace pa {

enum class EaseType {
  linear,
  ease_in_quad,
  ease_out_quad,
  ease_in_out_quad,
  ease_in_cubic,
  ease_out_cubic,
  ease_in_out_cubic,
  ease_in_quart,
  ease_out_quart,
  ease_in_out_quart,
  ease_in_quint,
  ease_out_quint,
  ease_in_out_quint,
  ease_in_sine,
  ease_out_sine,
  ease_in_out_sine,
  ease_in_expo,
  ease_out_expo,
  ease_in_out_expo,
  ease_in_circ,
  ease_out_circ,
  ease_in_out_circ,
  ease_in_back,
  ease_out_back,
  ease_in_out_back,  ///< overshoot past the ends
  ease_in_bounce,
  ease_out_bounce,
  ease_in_out_bounce,
  ease_in_elastic,
  ease_out_elastic,
  ease_in_out_elastic,  ///< overshoot past the ends
};

/// Eased progress for linear progress `t` (clamped to [0, 1]); every curve maps 0 to 0 and 1 to
/// 1, back and elastic curves leave [0, 1] in between.
float ease(EaseType type, float t);

/// Curve names as content writes them: "linear", "easeInQuint", "easeOutBounce"...
std::string_view ease_name(EaseType type);
/// The curve of that name (exact, case-sensitive), or none.
std::optional<EaseType> parse_ease(std::string_view name);

}  // namespace pa
