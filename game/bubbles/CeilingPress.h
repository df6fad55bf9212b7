// The ceiling's look while it warns of a drop: the press body shakes further than the shake of
// the ceiling bar itself (a few world units, hard to see on a phone) and its warning lamps
// and the glow along its edge flash; at rest they are dark.
#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/handle.h"
#include "engine/scene/script.h"
#include "game/bubbles/BubbleManager.h"

namespace pa {

class CeilingPress : public Script {
 public:
  Ref<BubbleManager> manager;
  /// The picture of the press, a child of the manager's compressor.
  Ref<SceneObject> body;
  /// Warning lights (lamps, glows): flashing while the ceiling warns, dark at rest.
  std::vector<Ref<SpriteRenderer>> lights;
  /// The body's own offset as a multiple of the compressor's offset from its resting place.
  float amplify = 1.5f;

  /// Whether the compressor is shaking its warning.
  bool Warning() const;

  void after_every_frame() override;

 private:
  float _flash = 0;
};

}  // namespace pa
