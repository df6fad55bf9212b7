/*
 * Turns a running tween on the manager's compressor into a visible warning: after each frame the
 * press body gets an enlarged copy of the compressor's offset and the lamps' alpha pulses. Once no
 * tween runs, offset and glow return to zero.
 */
#include "game/bubbles/CeilingPress.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace pa {

bool CeilingPress::Warning() const {
  return manager && manager->compressor && tween::count(*manager->compressor) > 0;
}

void CeilingPress::after_every_frame() {
  if (!manager || !manager->compressor) return;
  const bool warning = Warning();
  _flash = warning ? _flash + world().time().delta_time() : 0;
  if (body) {
    // The compressor rests at the board's top edge; a shake moves it off that place.
    const Vec3 at = manager->compressor->placement().position();
    const Vec3 rest{0, manager->boundRect().top(), at.z};
    const Vec3 off = warning ? (at - rest) * amplify : Vec3{};
    body->placement().set_local_position({off.x, off.y, body->placement().local_position().z});
  }
  // Alpha swings between 0.1 and 1, one pulse lasting 2π/14, about 0.45 seconds.
  const float glow = warning ? 0.55f + 0.45f * std::cos(_flash * 14) : 0;
  for (const Ref<SpriteRenderer>& light : lights) {
    if (light) light->color.a = glow;
  }
}

}  // namespace pa
