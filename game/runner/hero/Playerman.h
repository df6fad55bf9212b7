// The hero's trigger router: sorts everything that touches the hero by tag and reports it to
// the hero root (its parent) as a named message.
#pragma once

#include "engine/scene/script.h"

namespace pa {

class Collider;

class Playerman : public Script {
 public:
  void inspect(Inspector& in) const override;
  void on_trigger_entry(Collider& other) override;

 private:
  /// A blow from an enemy's weapon: parried during an attack, else a hit to the hero.
  void Blow(SceneObject& weapon);

  bool isleft = false;
};

}  // namespace pa
