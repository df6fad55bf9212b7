// The searches behind BubbleManager's chain and fall operations, breadth first over the cells'
// neighbours in Misc::GetNeighbours' order: the group of one colour around a cell, and the
// bubbles no longer hanging from the top row. Both mark the cells they reach in `marks`
// (BubbleManager::_visited), cleared first, and write their cells into a list the caller keeps
// (cleared first), so that a shot's landing costs the heap nothing once the list has grown.
#pragma once

#include <array>
#include <vector>

#include "game/bubbles/Bubble.h"
#include "game/bubbles/G.h"
#include "game/bubbles/Index.h"

namespace pa {

class BubbleGrid;

/// One mark per board cell (rows 0..14), row by row.
using CellMarks = std::array<std::array<bool, G::cols>, G::rows>;

/// Inside the board: rows 0..14, columns 0..7 (column 7 of an odd row included).
bool on_board(Index cell);
void clear_marks(CellMarks& marks);

/// Whether `cell` joins a group of `colour`: on the board, not reached yet, holding a bubble
/// of that colour. A bubble of no colour joins no group.
bool joins_group(const BubbleGrid& grid, const CellMarks& marks, Index cell, Bubble::Type colour);
/// The group of `colour` that `start` belongs to, in the order reached, `start` first (it
/// enters without a colour test).
void colour_group(const BubbleGrid& grid, CellMarks& marks, Index start, Bubble::Type colour,
                  std::vector<Index>& group);
/// The cells of bubbles with no path of bubbles to the top row, row by row from the top.
/// `reached` is the search's own room (the hanging cells).
void cells_not_hanging(const BubbleGrid& grid, CellMarks& marks, std::vector<Index>& reached,
                       std::vector<Index>& unlinked);

}  // namespace pa
