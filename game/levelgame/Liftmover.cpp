#include "game/levelgame/Liftmover.h"

#include <cmath>

#include "engine/scene/inspector.h"
#include "engine/scene/world.h"

namespace pa {

void Liftmover::inspect(Inspector& in) const {
  in.field("rising", rising);
  in.field("resting", resting);
}

void Liftmover::every_step() {
  const float dt = world().time().delta_time();
  if (resting > 0) {
    resting -= dt;
    return;
  }
  Vec3 p = placement().position();
  const float target = rising ? top : bottom;
  const float move = speed * dt;
  if (std::abs(target - p.z) <= move) {
    p.z = target;
    rising = !rising;
    resting = rest;
  } else {
    p.z += target > p.z ? move : -move;
  }
  placement().set_position(p);
}

}  // namespace pa
