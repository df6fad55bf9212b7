// Board constants of the bubble shooter; every length derives from the bubble radius.
#pragma once

#include "game/bubbles/LBRect.h"

namespace pa {

struct G {
  /// Declared logical screen size; nothing reads it.
  static constexpr float width = 480;
  static constexpr float height = 800;
  /// Bubble radius in world units.
  static constexpr float radius = 27;
  /// Board rows; a bubble whose row plus the ceiling drops reaches this ends the level.
  static constexpr int rows = 15;
  static constexpr int cols = 8;
  /// Text lines per level in the level file.
  static constexpr int rowsInData = 10;
  /// Declared characters per level line; the column count is what limits a line.
  static constexpr int colsInData = 8;
  /// Lowest aiming angle in degrees; the highest is 180 minus it.
  static constexpr float shootingMinAngle = 15;
  /// Declared highest aiming angle; the limit is derived from shootingMinAngle.
  static constexpr float shootingMaxAngle = 165;
  /// World units a flying bubble travels per frame.
  static constexpr float bubbleSpeed = 20;
};

/// √3 and √3/2 as the board's arithmetic writes them.
inline constexpr float kSqrt3 = 1.7320508f;
inline constexpr float kHalfSqrt3 = 0.8660254f;

/// The board's size: every column two radii wide; one bubble high for the top row and a row
/// pitch (√3 radii, rows interlock) for each row below it.
inline constexpr float kBoardWidth = (G::radius * G::cols) * 2;
inline constexpr float kBoardHeight = 2 * G::radius + G::radius * ((G::rows - 1) * kSqrt3);

/// The board centred on the origin, before any ceiling drop.
inline LBRect board_rect() {
  return LBRect(-kBoardWidth / 2, -kBoardHeight / 2, kBoardWidth, kBoardHeight);
}

}  // namespace pa
