// The board as text, for state dumps and tests: one line a store row, "-" for an empty cell,
// "0".."7" for Color1..Color8 (the level file's characters) and "?" for a bubble of no colour.
#pragma once

#include <string>
#include <vector>

namespace pa {

class BubbleGrid;

std::string describe_row(const BubbleGrid& grid, int row);
/// Every row of the store, the spare one below the board included.
std::vector<std::string> describe_store(const BubbleGrid& grid);

}  // namespace pa
