// Where a block of text sits relative to its position or rectangle.
#pragma once

#include "engine/core/math.h"

namespace pa {

enum class TextAnchor {
  upper_left,
  upper_center,
  upper_right,
  middle_left,
  middle_center,
  middle_right,
  lower_left,
  lower_center,
  lower_right,
};

enum class TextAlign { left, center, right };

/// The anchor as a fraction of the block: (0, 0) lower left, (1, 1) upper right.
constexpr Vec2 anchor_fraction(TextAnchor a) {
  int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

/// The horizontal alignment that goes with an anchor.
constexpr TextAlign anchor_align(TextAnchor a) {
  return static_cast<TextAlign>(static_cast<int>(a) % 3);
}

}  // namespace pa
