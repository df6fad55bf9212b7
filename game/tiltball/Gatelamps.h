// The lamps on the finish gate's frame, one for each ring of the level: a lamp lights as each
// ring is passed, so the player sees how many still keep the gate shut. It reads the shared
// ring count and only draws.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class MeshRenderer;

class Gatelamps : public Script {
 public:
  std::vector<Ref<MeshRenderer>> lamps;
  Color off = Color::rgb8(90, 40, 40);
  Color on = Color::rgb8(120, 255, 140);

  void inspect(Inspector& in) const override;
  void every_frame() override;

 private:
  int lit_ = -1;
};

}  // namespace pa
