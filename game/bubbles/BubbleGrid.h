// The board store: a table of bubble references by cell, one row deeper than the board so that
// a look-up in the row below the board stays valid.
#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/script.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/G.h"
#include "game/bubbles/Index.h"
#include "game/bubbles/LBRect.h"

namespace pa {

/// The store's rows: the board's and the spare one below it.
inline constexpr int kStoreRows = G::rows + 1;

class BubbleGrid : public Script {
 public:
  BubbleGrid();

  /// The bubble in a cell, or nullptr. Cells must lie inside the store.
  Bubble* Get(Index index) const { return Get(index.row, index.col); }
  Bubble* Get(int row, int col) const;
  /// Stores a reference, replacing whatever was there.
  void Set(Index index, Bubble* bubble) { Set(index.row, index.col, bubble); }
  void Set(int row, int col, Bubble* bubble);
  /// Empties the cell; the bubble's object is left alone.
  void Remove(Index index);
  /// Moves every stored bubble to its cell's centre in `rect`.
  void Recalculate(const LBRect& rect);
  /// Distinct colours of the board rows, top row first, left to right, in the order first met
  /// (valid until the next call).
  const std::vector<Bubble::Type>& GetAllUniqueTypes() const;
  /// Destroys the board rows' bubbles and empties their cells.
  void Reset();
  /// Empties the board rows' cells into `bubbles` (appended, row by row), their objects kept.
  void take_board(std::vector<Ref<Bubble>>& bubbles);
  /// Occupied cells of the whole store.
  int Count() const;
  /// Lowest occupied row of the whole store, -1 when empty.
  int MaxRow() const;

 private:
  Ref<Bubble>& cell(int row, int col);
  const Ref<Bubble>& cell(int row, int col) const;

  int _rows;
  int _cols;
  std::vector<Ref<Bubble>> _grids;
  /// GetAllUniqueTypes' answer, kept from bubble to bubble: dealing one costs the heap nothing.
  mutable std::vector<Bubble::Type> _types;
};

}  // namespace pa
