#include "game/bubbles/ceiling.h"

#include "engine/tween/tween.h"

namespace pa {

CeilingMove ceiling_move(int parkings, int timeBeforeNewRoot) {
  if (parkings == timeBeforeNewRoot - 1) return CeilingMove::shake;
  if (parkings > timeBeforeNewRoot) return CeilingMove::drop;
  return CeilingMove::none;
}

void shake_compressor(SceneObject& compressor) {
  tween::shake_position(compressor,
                        {.x = 5, .y = 5, .time = 1, .looptype = LoopType::loop, .oncomplete = {}});
}

}  // namespace pa
