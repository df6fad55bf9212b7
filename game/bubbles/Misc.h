// Conversions between board cells and world positions, and a cell's six neighbours.
// Odd rows are shifted right by one radius; rows count down from the rectangle's top edge.
#pragma once

#include <array>

#include "engine/core/math.h"
#include "game/bubbles/Index.h"
#include "game/bubbles/LBRect.h"

namespace pa {

struct Misc {
  /// The cell of a world position (z ignored): nearest row, then the column in that row.
  /// Rows are not clamped; even-row columns have no upper clamp.
  static Index PositionToIndex(const LBRect& bounds, Vec3 position);
  /// World position of a cell's centre at depth `z`.
  static Vec3 IndexToPosition(const LBRect& bounds, Index idx, float z);
  /// Upper left, upper right, left, right, lower left, lower right; not checked against the board.
  static std::array<Index, 6> GetNeighbours(Index current);
};

}  // namespace pa
