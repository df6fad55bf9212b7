// Moves between the hub and the games.
#pragma once

#include "engine/scene/script.h"

namespace pa {

class Hubnav : public Script {
 public:
  /// In a game without menus of its own, the back key leads to the hub.
  bool back_key_to_hub = false;

  const OperationList& operations() const override;
  void every_frame() override;
  void Playrunner();
  void Playtiltball();
  void Playbubbles();
  void Backtohub();
};

}  // namespace pa
