// The aim guide: a dotted line from the cannon along the aim while the player holds a finger on
// the board, through the first wall rebound, ending where the shot would meet a bubble or the
// ceiling.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/handle.h"
#include "engine/scene/script.h"
#include "game/bubbles/BubbleManager.h"

namespace pa {

class AimGuide : public Script {
 public:
  Ref<BubbleManager> manager;
  /// The dots, nearest the cannon first; the guide is as long as they reach.
  std::vector<Ref<SpriteRenderer>> dots;
  /// World units between dots.
  float spacing = 26;

  /// Where the dots go for a shot at `degrees` on the manager's board: wall rebounds mirrored,
  /// the line ending before a second rebound, at the ceiling or on touching a bubble.
  std::vector<Vec3> Path(float degrees, size_t most) const;

  void after_every_frame() override;

 private:
  /// Path() into `path`, whose storage is kept from frame to frame.
  void FillPath(float degrees, size_t most, std::vector<Vec3>& path) const;

  std::vector<Vec3> _path;
};

}  // namespace pa
