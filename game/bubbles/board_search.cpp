#include "game/bubbles/board_search.h"

#include "game/bubbles/BubbleGrid.h"
#include "game/bubbles/Misc.h"

namespace pa {

namespace {

bool& mark_of(CellMarks& marks, Index cell) {
  return marks[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.col)];
}

bool marked(const CellMarks& marks, Index cell) {
  return marks[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.col)];
}

}  // namespace

bool on_board(Index cell) {
  return cell.row >= 0 && cell.row < G::rows && cell.col >= 0 && cell.col < G::cols;
}

void clear_marks(CellMarks& marks) {
  for (auto& row : marks) row.fill(false);
}

bool joins_group(const BubbleGrid& grid, const CellMarks& marks, Index cell, Bubble::Type colour) {
  if (!on_board(cell) || marked(marks, cell)) return false;
  const Bubble* b = grid.Get(cell);
  return b && colour != Bubble::Type::None && b->type == colour;
}

void colour_group(const BubbleGrid& grid, CellMarks& marks, Index start, Bubble::Type colour,
                  std::vector<Index>& queue) {
  clear_marks(marks);
  queue.assign(1, start);
  mark_of(marks, start) = true;
  // The queue is the result: every cell taken from it is appended to the result in turn.
  for (size_t head = 0; head < queue.size(); ++head) {
    for (const Index n : Misc::GetNeighbours(queue[head])) {
      if (!joins_group(grid, marks, n, colour)) continue;
      queue.push_back(n);
      mark_of(marks, n) = true;
    }
  }
}

void cells_not_hanging(const BubbleGrid& grid, CellMarks& marks, std::vector<Index>& queue,
                       std::vector<Index>& unlinked) {
  clear_marks(marks);
  queue.clear();
  for (int col = 0; col < G::cols; ++col) {
    if (grid.Get(0, col)) {
      queue.emplace_back(0, col);
      mark_of(marks, {0, col}) = true;
    }
  }
  for (size_t head = 0; head < queue.size(); ++head) {
    for (const Index n : Misc::GetNeighbours(queue[head])) {
      if (!on_board(n) || marked(marks, n) || !grid.Get(n)) continue;
      queue.push_back(n);
      mark_of(marks, n) = true;
    }
  }
  unlinked.clear();
  for (int row = 0; row < G::rows; ++row) {
    for (int col = 0; col < G::cols; ++col) {
      if (grid.Get(row, col) && !marked(marks, {row, col})) unlinked.emplace_back(row, col);
    }
  }
}

}  // namespace pa
