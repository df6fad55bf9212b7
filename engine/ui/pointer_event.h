// What scripts learn about a pointer (a touch or the mouse) in their pointer hooks.
#pragma once

#include "engine/core/math.h"

namespace pa {

class SceneObject;

struct PointerEvent {
  /// The touch id (the mouse is touch 0).
  int pointer_id = 0;
  /// Screen pixels, origin bottom left.
  Vec2 position{};
  /// Where the pointer went down.
  Vec2 press_position{};
  /// Movement since the previous frame, pixels.
  Vec2 delta{};
  /// The object the pointer went down on (null for a press off the UI); valid during the call.
  SceneObject* pressed_object = nullptr;
};

}  // namespace pa
