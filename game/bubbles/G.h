// Board constants of the bubble shooter; every length derives from the bubble radius.
#pragma once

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
/// Degrees to radians as the shooter's angle arithmetic writes it.
inline constexpr float kDegToRadians = 0.017453292f;

}  // namespace pa
