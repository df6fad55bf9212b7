#include "game/bubbles/BubbleGrid.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/bubbles/G.h"
#include "game/bubbles/Misc.h"

namespace pa {

BubbleGrid::BubbleGrid()
    : _rows(kStoreRows), _cols(G::cols), _grids(static_cast<size_t>(_rows * _cols)) {}

Ref<Bubble>& BubbleGrid::cell(int row, int col) {
  assert(row >= 0 && row < _rows && col >= 0 && col < _cols);
  // With 8 columns, row 2, column 3 is entry 2 * 8 + 3 = 19.
  return _grids[static_cast<size_t>(row * _cols + col)];
}

const Ref<Bubble>& BubbleGrid::cell(int row, int col) const {
  assert(row >= 0 && row < _rows && col >= 0 && col < _cols);
  return _grids[static_cast<size_t>(row * _cols + col)];
}

Bubble* BubbleGrid::Get(int row, int col) const { return cell(row, col).get(); }

void BubbleGrid::Set(int row, int col, Bubble* bubble) { cell(row, col) = bubble; }

void BubbleGrid::Remove(Index index) { cell(index.row, index.col).reset(); }

void BubbleGrid::Recalculate(const LBRect& rect) {
  for (int row = 0; row < _rows; ++row) {
    for (int col = 0; col < _cols; ++col) {
      if (Bubble* b = Get(row, col))
        b->placement().set_position(Misc::IndexToPosition(rect, Index(row, col), -1));
    }
  }
}

const std::vector<Bubble::Type>& BubbleGrid::GetAllUniqueTypes() const {
  std::vector<Bubble::Type>& types = _types;
  types.clear();
  for (int row = 0; row < G::rows; ++row) {
    for (int col = 0; col < _cols; ++col) {
      const Bubble* b = Get(row, col);
      if (b && std::find(types.begin(), types.end(), b->type) == types.end())
        types.push_back(b->type);
    }
  }
  return types;
}

void BubbleGrid::take_board(std::vector<Ref<Bubble>>& bubbles) {
  for (int row = 0; row < G::rows; ++row) {
    for (int col = 0; col < _cols; ++col) {
      if (Bubble* b = Get(row, col)) bubbles.emplace_back(b);
      cell(row, col).reset();
    }
  }
}

void BubbleGrid::Reset() {
  for (int row = 0; row < G::rows; ++row) {
    for (int col = 0; col < _cols; ++col) {
      // The object is destroyed first, because the reference cleared next is what leads to it.
      if (Bubble* b = Get(row, col)) world().destroy(b->object());
      cell(row, col).reset();
    }
  }
}

int BubbleGrid::Count() const {
  return static_cast<int>(
      std::count_if(_grids.begin(), _grids.end(), [](const auto& b) { return bool(b); }));
}

int BubbleGrid::MaxRow() const {
  // Scans upward from the spare row, so the first hit is the lowest bubble.
  for (int row = _rows - 1; row >= 0; --row) {
    for (int col = 0; col < _cols; ++col) {
      if (Get(row, col)) return row;
    }
  }
  return -1;
}

}  // namespace pa
