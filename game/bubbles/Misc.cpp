#include "game/bubbles/Misc.h"

#include <algorithm>
#include <cmath>

#include "game/bubbles/G.h"

namespace pa {

namespace {
// Lowest bit, so that row -1 counts as odd like any two's-complement odd number.
bool is_odd(int32_t row) { return (row & 1) != 0; }
}  // namespace

Index Misc::PositionToIndex(const LBRect& bounds, Vec3 position) {
  const float r = G::radius;
  const float pitch = r * kSqrt3;
  // Half a pitch added before flooring rounds to the nearest row; a tie goes to the lower row.
  const float below_top_row = bounds.height() - r - (position.y - bounds.bottom()) + r * kHalfSqrt3;
  const auto row = static_cast<int32_t>(std::floor(below_top_row / pitch));
  const float x = position.x - bounds.left();
  int32_t col;
  if (is_odd(row)) {
    col = static_cast<int32_t>(std::floor((std::max(x, r) - r) / (2 * r)));
    if (col >= G::cols - 1) col = G::cols - 2;
  } else {
    col = static_cast<int32_t>(std::floor(std::max(x, 0.0f) / (2 * r)));
  }
  return {row, col};
}

Vec3 Misc::IndexToPosition(const LBRect& bounds, Index idx, float z) {
  const float r = G::radius;
  const float x = is_odd(idx.row) ? bounds.left() + 2 * r + 2 * r * static_cast<float>(idx.col)
                                  : bounds.left() + r + 2 * r * static_cast<float>(idx.col);
  const float y =
      (bounds.height() - r) + (r * -kSqrt3) * static_cast<float>(idx.row) + bounds.bottom();
  return {x, y, z};
}

std::array<Index, 6> Misc::GetNeighbours(Index current) {
  const int32_t row = current.row;
  const int32_t col = current.col;
  const int32_t shifted = is_odd(row) ? col + 1 : col;
  return {Index(row - 1, shifted - 1), Index(row - 1, shifted),     Index(row, col - 1),
          Index(row, col + 1),         Index(row + 1, shifted - 1), Index(row + 1, shifted)};
}

}  // namespace pa
