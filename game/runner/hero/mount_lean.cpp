#include "game/runner/hero/mount_lean.h"

#include <cmath>

#include "engine/core/interpolate.h"
#include "engine/scene/placement.h"

namespace pa {

void lean_mount(Placement& mount, float degrees) {
  const float roll = mount.euler_angles().z;
  if (roll > 350 || roll < 10) mount.rotate({0, 0, degrees});
}

void straighten_mount(Placement& mount, Quat upright, float dt) {
  mount.set_rotation(nlerp(mount.rotation(), upright, std::fmin(dt * 3.3f, 1.0f)));
}

}  // namespace pa
