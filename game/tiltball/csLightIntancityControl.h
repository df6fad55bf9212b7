// Fades a light out ("Intancity" is its intensity): after a delay its intensity falls at a steady
// rate down to exactly 0.
#pragma once

#include "engine/scene/script.h"

namespace pa {

class Light;

class csLightIntancityControl : public Script {
 public:
  Ref<Light> _light;
  float Delay = 0.5f;  ///< seconds before the fade starts
  float Down = 1.0f;   ///< intensity lost per second

  void inspect(Inspector& in) const override;
  void every_frame() override;

 private:
  float _time = 0;
};

}  // namespace pa
