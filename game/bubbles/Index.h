// A grid cell of the bubble board; it may lie outside the board, users check it.
#pragma once

#include <cstdint>

namespace pa {

struct Index {
  int32_t row = 0;
  int32_t col = 0;
  constexpr Index() = default;
  constexpr Index(int32_t row, int32_t col) : row(row), col(col) {}
  constexpr bool operator==(const Index&) const = default;
};

}  // namespace pa
