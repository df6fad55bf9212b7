#include "game/bubbles/flight.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "game/bubbles/BubbleGrid.h"
#include "game/bubbles/G.h"
#include "game/bubbles/LBRect.h"
#include "game/bubbles/Misc.h"

namespace pa {

namespace {

// Equal up to a millionth of the larger magnitude, with a tiny floor near zero.
bool approximately(float a, float b) {
  return std::fabs(b - a) <
         std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * 1.17549435e-38f);
}

}  // namespace

bool within_touch(Vec3 a, Vec3 b, float epsilon) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  const float reach = 2 * G::radius * epsilon;
  return dx * dx + dy * dy <= reach * reach;
}

bool touches_board(const BubbleGrid& grid, Vec3 position, float epsilon) {
  for (int row = G::rows - 1; row >= 0; --row) {
    for (int col = 0; col < G::cols; ++col) {
      const Bubble* b = grid.Get(row, col);
      if (b && within_touch(position, b->placement().position(), epsilon)) return true;
    }
  }
  return false;
}

FlightStep fly_step(const LBRect& board, const BubbleGrid& grid, int ceiling_drops, float speed,
                    float epsilon, float x, float y, float dx, float dy) {
  const float r = G::radius;
  FlightStep step;
  float nx = speed * dx + x;
  if (nx < board.left() + r) {
    nx = board.left() + r;
    dx = -dx;
    ++step.rebounds;
  }
  if (nx > board.right() - r) {
    nx = board.right() - r;
    dx = -dx;
    ++step.rebounds;
  }
  float ny = speed * dy + y;
  step.dx = dx;
  step.dy = dy;
  if (ny > board.top() - r) {
    ny = board.top() - r;
  } else if (!touches_board(grid, {nx, ny, 0}, epsilon)) {
    step.x = nx;
    step.y = ny;
    return step;
  }
  step.final = true;
  const Index idx = Misc::PositionToIndex(board, {nx, ny, 0});
  if (ceiling_drops + idx.row == G::rows) {
    step.in_loss_row = true;
  } else if (grid.Get(idx)) {
    // Sunk into a neighbour: pull back along the flight until it no longer touches, then snap.
    do {
      if (approximately(nx, x) && approximately(ny, y)) break;
      nx -= 2 * dx;
      ny -= 2 * dy;
    } while (touches_board(grid, {nx, ny, 0}, epsilon));
    const Vec3 snapped =
        Misc::IndexToPosition(board, Misc::PositionToIndex(board, {nx, ny, 0}), -1);
    nx = snapped.x;
    ny = snapped.y;
  }
  step.x = nx;
  step.y = ny;
  return step;
}

}  // namespace pa
