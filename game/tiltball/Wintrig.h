// The finish of a level: removes its gate (child 1) once every ring is passed, and marks the
// level completed in the level profile when something enters it.
#pragma once

#include "engine/scene/script.h"

namespace pa {

class Wintrig : public Script {
 public:
  /// Every ring of the active level is passed: the gate may open.
  static bool opengate;

  void inspect(Inspector& in) const override;
  void before_first_frame() override;
  void every_frame() override;
  void on_trigger_entry(Collider& other) override;

 private:
  bool ftime = true;
};

}  // namespace pa
