/*
 * Turns its object each step while a flag shared by all wheels is set.
 */
#include "game/runner/hero/Rotatetire.h"

#include "engine/scene/inspector.h"
#include "engine/scene/static_state.h"
#include "engine/scene/world.h"

namespace pa {

bool Rotatetire::runbike = false;

namespace {
const static_state::Initial initial{Rotatetire::runbike};
}

void Rotatetire::inspect(Inspector& in) const {
  in.field("rotdirection", rotdirection);
  in.field("runbike", runbike);
}

void Rotatetire::every_step() {
  // With rotdirection.x = 1 and a 0.02 s step, the turn is 1 * 0.02 * 1000 = 20 degrees.
  if (runbike) placement().rotate_by(turn_(rotdirection * (world().time().delta_time() * 1000)));
}

}  // namespace pa
