// A power-attack effect around the hero that kills what its trigger touches; with a label
// set, it also shows the attack's stored stock each time it is shown.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Collider;

class Powerattack : public Script {
 public:
  std::string keyname;             ///< the stock's preference key, "power1" or "power2"
  Ref<SceneObject> attacknolebel;  ///< the stock label (a Text); may be empty

  void inspect(Inspector& in) const override;
  void on_enable() override;
  void on_trigger_entry(Collider& other) override;
};

}  // namespace pa
