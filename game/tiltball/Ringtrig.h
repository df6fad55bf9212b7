// A ring of a level: the first collider through it turns it magenta, leaves a spark effect and
// counts it off the level's rings.
#pragma once

#include "engine/scene/script.h"
#include "engine/scene/world.h"

namespace pa {

class Ringtrig : public Script {
 public:
  /// Copied where the ring is passed; may be empty.
  ObjectTemplate sparkeffect;

  /// The colour of a passed ring.
  static constexpr Color kPassed{1, 0, 1, 1};

  void on_trigger_entry(Collider& other) override;
};

}  // namespace pa
