// Slides the texture of its object's surface along, so still water looks like a flowing river.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/script.h"

namespace pa {

class Flowingwater : public Script {
 public:
  /// Texture coordinates per second.
  Vec2 flow{0.05f, 0.02f};

  void inspect(Inspector& in) const override;
  void every_frame() override;
};

}  // namespace pa
