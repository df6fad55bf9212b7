/*
 * Eases yaw and height separately, places the camera behind its target, then turns it to the
 * look-at point. That turn comes last, so the next frame eases its yaw from the resulting facing.
 */
#include "game/runner/hero/csSmoothFollow.h"

#include "engine/core/interpolate.h"
#include "engine/scene/inspector_ref.h"
#include "engine/scene/world.h"

namespace pa {

void csSmoothFollow::inspect(Inspector& in) const {
  in.field("target", target);
  in.field("lookingat", lookingat);
  in.field("TargetDistance", TargetDistance);
  in.field("height", height);
  in.field("heightDamping", heightDamping);
  in.field("m_Distance", m_Distance);
  in.field("rotationDamping", rotationDamping);
}

void csSmoothFollow::before_first_frame() { m_Distance = TargetDistance; }

void csSmoothFollow::every_frame() {
  if (!target) return;
  float dt = world().time().delta_time();
  Placement& cam = placement();
  const Placement& t = target->placement();
  Vec3 target_position = t.position();

  // With a 0.02 s frame the yaw covers 3 * 0.02 = 0.06 of the remaining angle.
  float yaw = lerp_angle(cam.euler_angles().y, t.euler_angles().y, rotationDamping * dt);
  float climb = lerp(cam.position().y, target_position.y + height, heightDamping * dt);

  m_Distance = lerp(m_Distance, TargetDistance, dt * 6);
  // Above 1 the easing is dropped and the distance jumps straight to TargetDistance.
  if (m_Distance > 1) m_Distance = TargetDistance;

  Vec3 behind = Quat::euler(0, yaw, 0) * Vec3::forward() * m_Distance;
  Vec3 position = target_position - behind;
  // The offset is purely horizontal, so the eased height replaces y.
  position.y = climb;
  cam.set_position(position);
  if (lookingat) cam.look_at(lookingat->placement().position());
}

}  // namespace pa
