#include "game/tiltball/csLightIntancityControl.h"

#include "engine/render/light.h"
#include "engine/scene/inspector.h"
#include "engine/scene/world.h"

namespace pa {

void csLightIntancityControl::inspect(Inspector& in) const {
  in.field("Delay", Delay);
  in.field("Down", Down);
  in.field("_time", _time);
  in.field("intensity", _light ? _light->intensity : 0.0f);
}

void csLightIntancityControl::every_frame() {
  const float dt = world().time().delta_time();
  _time += dt;
  if (_time <= Delay || !_light) return;
  if (_light->intensity > 0) _light->intensity -= dt * Down;
  if (_light->intensity <= 0) _light->intensity = 0;
}

}  // namespace pa
