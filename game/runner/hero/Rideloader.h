// Loads the runner scene again once a new ride was chosen or a continue was granted, so the
// hero's start picks the ride up; bound after "PlayAgain" and "SavemePlay" on their controls.
#pragma once

#include "engine/scene/script.h"

namespace pa {

class Rideloader : public Script {
 public:
  const OperationList& operations() const override;

  /// Reloads "varnak1" when play again is set or a continue was granted; else nothing (a
  /// refused continue leaves the shortage notice up).
  void Reloadride();
};

}  // namespace pa
