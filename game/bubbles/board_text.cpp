#include "game/bubbles/board_text.h"

#include "game/bubbles/BubbleGrid.h"

namespace pa {

std::string describe_row(const BubbleGrid& grid, int row) {
  std::string text;
  for (int col = 0; col < G::cols; ++col) {
    const Bubble* b = grid.Get(row, col);
    if (!b)
      text += '-';
    else if (b->type == Bubble::Type::None)
      text += '?';
    else
      text += static_cast<char>('0' + static_cast<int>(b->type) - 1);
  }
  return text;
}

std::vector<std::string> describe_store(const BubbleGrid& grid) {
  std::vector<std::string> rows;
  for (int row = 0; row < kStoreRows; ++row) rows.push_back(describe_row(grid, row));
  return rows;
}

}  // namespace pa
