// The mount's lean while the hero steers: a little more each frame of steering, up to about
// 10 degrees either way, and back to upright when the steering stops.
#pragma once

#include "engine/core/math.h"

namespace pa {

class Placement;

/// Turns the mount `degrees` about its forward axis (negative leans right) while its roll is
/// within 10 degrees of upright; past that the lean stays.
void lean_mount(Placement& mount, float degrees);
/// Brings the mount's rotation toward `upright` (the rider's) by `dt` × 3.3, at most all of it.
void straighten_mount(Placement& mount, Quat upright, float dt);

}  // namespace pa
