/*
 * Turns its object every step by rotdirection times the elapsed milliseconds, so step length
 * leaves the speed unchanged.
 */
#include "game/runner/world/Rotatedir.h"

#include "engine/scene/inspector.h"
#include "engine/scene/world.h"

namespace pa {

void Rotatedir::inspect(Inspector& in) const { in.field("rotdirection", rotdirection); }

void Rotatedir::every_step() {
  placement().rotate_by(turn_(rotdirection * (world().time().delta_time() * 1000)));
}

}  // namespace pa
