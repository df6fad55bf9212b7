// Board geometry: cell <-> position at known points, row parity, the right edge, neighbours.
#include <gtest/gtest.h>

#include "game/bubbles/G.h"
#include "game/bubbles/LBRect.h"
#include "game/bubbles/Misc.h"

namespace pa {
namespace {

LBRect board() {
  const float w = (G::radius * G::cols) * 2;
  const float h = 2 * G::radius + G::radius * ((G::rows - 1) * kSqrt3);
  return LBRect(-w / 2, -h / 2, w, h);
}

TEST(BoardRect, DefaultBoardMeasures) {
  const LBRect b = board();
  EXPECT_FLOAT_EQ(b.left(), -216);
  EXPECT_FLOAT_EQ(b.right(), 216);
  EXPECT_FLOAT_EQ(b.bottom(), -354.35760f);
  EXPECT_FLOAT_EQ(b.top(), 354.35760f);
  EXPECT_FLOAT_EQ(b.height(), 708.71521f);
}

TEST(BoardRect, LoweringTheTopOnlyShortensTheHeight) {
  LBRect b = board();
  // One row step down. The bottom stays where it is, so the height takes the whole change.
  b.top(b.top() - G::radius * kSqrt3);
  EXPECT_FLOAT_EQ(b.height(), 708.71521f - 46.765369f);
  EXPECT_FLOAT_EQ(b.left(), -216);
  EXPECT_FLOAT_EQ(b.bottom(), -354.35760f);
  EXPECT_FLOAT_EQ(b.width(), 432);
}

// Setting left or bottom moves the rectangle, while setting right or top resizes it. Here left 5
// carries the right edge to 15, but right 30 then stretches the width to 25.
TEST(BoardRect, MovingLeftOrBottomKeepsTheSize) {
  LBRect b(0, 0, 10, 20);
  b.left(5);
  b.bottom(-5);
  EXPECT_FLOAT_EQ(b.right(), 15);
  EXPECT_FLOAT_EQ(b.top(), 15);
  b.right(30);
  EXPECT_FLOAT_EQ(b.width(), 25);
  // The left edge is at 5, so an inset of 2 starts at x = 7, and that limit still counts as
  // inside. Bounds include their edges too.
  EXPECT_TRUE(b.IsInInnerOffset(2, 7, 10));
  EXPECT_FALSE(b.IsInInnerOffset(2, 6, 10));
  EXPECT_TRUE(b.IsInBounds({30, 15}));
  EXPECT_FALSE(b.IsInBounds({30.5f, 15}));
}

struct CellPoint {
  Index cell;
  float x, y;
};

class CellCentres : public testing::TestWithParam<CellPoint> {};

TEST_P(CellCentres, CellToPositionAndBack) {
  const CellPoint p = GetParam();
  // The depth is passed through untouched and plays no part in finding the cell again.
  const Vec3 pos = Misc::IndexToPosition(board(), p.cell, -1);
  EXPECT_FLOAT_EQ(pos.x, p.x);
  EXPECT_FLOAT_EQ(pos.y, p.y);
  EXPECT_EQ(pos.z, -1);
  EXPECT_EQ(Misc::PositionToIndex(board(), pos), p.cell);
}

// The first centre is one radius in from the top left corner: -216 + 27 = -189 and 354.3576 - 27 =
// 327.3576. Odd rows start another radius to the right, at -162, and so end at column 6.
INSTANTIATE_TEST_SUITE_P(KnownPoints, CellCentres,
                         testing::Values(CellPoint{{0, 0}, -189, 327.35760f},
                                         CellPoint{{0, 7}, 189, 327.35760f},
                                         CellPoint{{1, 0}, -162, 280.59222f},
                                         CellPoint{{1, 6}, 162, 280.59222f},
                                         CellPoint{{14, 0}, -189, -327.35754f}));

TEST(CellCentres, EveryBoardCellRoundTrips) {
  for (int row = 0; row < G::rows; ++row) {
    // Odd rows are shifted by half a cell and hold seven bubbles, not eight.
    for (int col = 0; col < (row % 2 ? G::cols - 1 : G::cols); ++col) {
      const Index cell(row, col);
      EXPECT_EQ(Misc::PositionToIndex(board(), Misc::IndexToPosition(board(), cell, -1)), cell)
          << row << "," << col;
    }
  }
}

struct EdgePoint {
  const char* what;
  Vec3 position;
  Index expected;
};

class PositionToCell : public testing::TestWithParam<EdgePoint> {};

TEST_P(PositionToCell, Edges) {
  EXPECT_EQ(Misc::PositionToIndex(board(), GetParam().position), GetParam().expected)
      << GetParam().what;
}

// In an odd row x = 216 works out as column 7, which does not exist there, and is brought back to
// 6. An even row has no such limit: 432 / 54 gives column 8, so callers must check the range.
// Positions too far left become column 0. The top edge is 27 above row 0's centre, more than half
// a row step, so it counts as row -1.
INSTANTIATE_TEST_SUITE_P(
    Edges, PositionToCell,
    testing::Values(EdgePoint{"odd row, centre on the right edge", {216, 280.59222f, -1}, {1, 6}},
                    EdgePoint{"odd row, left edge", {-216, 280.59222f, -1}, {1, 0}},
                    EdgePoint{"even row, right edge", {216, 327.35760f, -1}, {0, 8}},
                    EdgePoint{"even row, right minus r", {189, 327.35760f, -1}, {0, 7}},
                    EdgePoint{"even row, left of the board", {-300, 327.35760f, -1}, {0, 0}},
                    EdgePoint{"shooter resting place", {0, -386.35760f, -1}, {15, 3}},
                    EdgePoint{"above the top row", {0, 354.35760f, -1}, {-1, 3}}));

// The two conversions are not inverse here: (1, 7) gives x = 216, but that point comes back as (1,
// 6), as the first edge case shows.
TEST(PositionToCell, AnOddRowCentreOnTheRightEdgeIsCellSevenGoingIn) {
  const Vec3 pos = Misc::IndexToPosition(board(), {1, 7}, -1);
  EXPECT_FLOAT_EQ(pos.x, 216);
  EXPECT_FLOAT_EQ(pos.y, 280.59222f);
}

// Cells are counted from the top edge, so lowering it carries every row along. Both conversions
// must use the same rectangle, or the row would be off by one.
TEST(PositionToCell, LoweredTopMovesCellsWithoutRenumbering) {
  LBRect lowered = board();
  lowered.top(lowered.top() - G::radius * kSqrt3);
  const Vec3 before = Misc::IndexToPosition(board(), {3, 2}, -1);
  const Vec3 after = Misc::IndexToPosition(lowered, {3, 2}, -1);
  EXPECT_NEAR(before.y - after.y, 46.765369f, 1e-3f);
  EXPECT_EQ(Misc::PositionToIndex(lowered, after), Index(3, 2));
}

struct NeighbourCase {
  Index cell;
  std::array<Index, 6> expected;
};

class Neighbours : public testing::TestWithParam<NeighbourCase> {};

// The order is two above, left, right, two below. An even row's diagonals are at columns c - 1 and
// c, an odd row's at c and c + 1.
TEST_P(Neighbours, InFixedOrder) {
  EXPECT_EQ(Misc::GetNeighbours(GetParam().cell), GetParam().expected);
}

// Cells off the board are listed as well, such as (-1, -1) for the corner, so callers have to
// check each index before using it.
INSTANTIATE_TEST_SUITE_P(
    Order, Neighbours,
    testing::Values(NeighbourCase{{2, 3}, {{{1, 2}, {1, 3}, {2, 2}, {2, 4}, {3, 2}, {3, 3}}}},
                    NeighbourCase{{1, 3}, {{{0, 3}, {0, 4}, {1, 2}, {1, 4}, {2, 3}, {2, 4}}}},
                    NeighbourCase{{0, 0}, {{{-1, -1}, {-1, 0}, {0, -1}, {0, 1}, {1, -1}, {1, 0}}}},
                    // Row -1 is odd (lowest bit), so its neighbours shift right.
                    NeighbourCase{{-1, 0},
                                  {{{-2, 0}, {-2, 1}, {-1, -1}, {-1, 1}, {0, 0}, {0, 1}}}}));

}  // namespace
}  // namespace pa
