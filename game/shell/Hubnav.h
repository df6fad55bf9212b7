// Moves between the hub and the games.
#pragma once

#include "engine/scene/script.h"

namespace pa {

class Hubnav : public Script {
 public:
  const OperationList& operations() const override;
  void Playrunner();
  void Playbubbles();
  void Backtohub();
};

}  // namespace pa
