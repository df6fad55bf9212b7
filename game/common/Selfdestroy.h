// Timed effects: the object removes itself, with its children, three seconds after it starts.
#pragma once

#include "engine/scene/script.h"

namespace pa {

class Selfdestroy : public Script {
 public:
  const OperationList& operations() const override;
  void before_first_frame() override;

  /// Destroys the own object and its children.
  void Sdestroy();
};

}  // namespace pa
