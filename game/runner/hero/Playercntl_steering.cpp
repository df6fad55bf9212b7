// Forward motion and steering: the hero rides on along its own forward axis and steers by
// the phone's tilt, within the steering limit, leaning the mount; swipes are read on the way
// (Playercntl_attacks.cpp) while the game runs at full speed.
#include "engine/scene/world.h"
#include "game/common/tilt_steering.h"
#include "game/runner/hero/Playercntl.h"
#include "game/runner/hero/mount_lean.h"

namespace pa {

void Playercntl::every_frame() {
  if (death) return;
  World& w = world();
  placement().translate({0, 0, speed * w.time().delta_time()});
  if (w.time().time_scale() == 1.0f) read_swipes();
  float tilt = steering_tilt(w.input().acceleration());
  if (tilt > kTilt) {
    Moveright();
    notmoving = false;
  } else if (tilt < -kTilt) {
    Moveleft();
    notmoving = false;
  } else {
    notmoving = true;
  }
}

void Playercntl::Moveright() { steer(1); }

void Playercntl::Moveleft() { steer(-1); }

void Playercntl::steer(float side) {
  const float x = placement().position().x;
  if (side > 0 ? x < moveboundary : x > -moveboundary)
    placement().translate({side * movespeed * world().time().delta_time(), 0, 0});
  if (dirtbike) lean_mount(dirtbike->placement(), -side * kLeanStep);
}

}  // namespace pa
