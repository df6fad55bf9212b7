// One step of a fired bubble's flight, as geometry: the move along its direction, the rebounds
// from the side walls, and where it stops — at the top edge, or where it touches a board
// bubble, pulled back out of a bubble it sank into and snapped to its cell. BubbleManager's
// IsFinalParkingIndex adds the sounds and the end of a lost level.
#pragma once

#include "engine/core/math.h"

namespace pa {

class BubbleGrid;
class LBRect;

struct FlightStep {
  bool final = false;  ///< the bubble stops here
  float x = 0, y = 0;
  float dx = 0, dy = 0;      ///< the direction from now on
  int rebounds = 0;          ///< side walls met in this step
  bool in_loss_row = false;  ///< it stops in the loss row (left where the step took it)
};

/// Centres at most two radii times `epsilon` apart (z ignored).
bool within_touch(Vec3 a, Vec3 b, float epsilon);
/// Whether a board bubble (rows 0..14) touches a bubble at `position`.
bool touches_board(const BubbleGrid& grid, Vec3 position, float epsilon);
/// The step from (x, y) along (dx, dy) of `speed` units, in `board` after `ceiling_drops`.
FlightStep fly_step(const LBRect& board, const BubbleGrid& grid, int ceiling_drops, float speed,
                    float epsilon, float x, float y, float dx, float dy);

}  // namespace pa
