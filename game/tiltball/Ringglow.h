// Keeps a ring's glow in its own colour: the ring lights itself a little and its halo shines
// in the colour the ring has now (the scene's before it is passed, magenta after). It only
// reads the ring's colour; passing and counting are the ring's own script's.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class MeshRenderer;

class Ringglow : public Script {
 public:
  Ref<MeshRenderer> halo;
  float glow = 0.35f;  ///< how much of its colour the ring gives off itself
  float halo_alpha = 0.45f;

  void every_frame() override;
};

}  // namespace pa
