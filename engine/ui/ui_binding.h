// A UI control's binding: an operation, by name, on a target object.
#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "engine/scene/operations.h"

namespace pa {

class SceneObject;

struct UiBinding {
  Ref<SceneObject> target;
  std::string operation;

  /// Sends the operation to the target (as a named message); a destroyed target is logged by
  /// `control` and skipped.
  void invoke(std::string_view control, const Value& arg = {}) const;
};

}  // namespace pa
