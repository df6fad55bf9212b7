// The bubble shooter's display: score, level, the shots left before the ceiling drops (red while
// the ceiling shakes its warning) and the caption of the next bubble.
#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/script.h"
#include "engine/ui/graphics.h"
#include "game/bubbles/BubbleManager.h"

namespace pa {

class BubbleHud : public Script {
 public:
  Ref<BubbleManager> manager;
  Ref<Text> score, level, shots;
  /// The "next" caption, shown while a next bubble is.
  Ref<SceneObject> nextLabel;
  Color shotsColor = Color::white();
  Color warningColor = Color::rgb8(255, 96, 80);

  void every_frame() override;
};

}  // namespace pa
