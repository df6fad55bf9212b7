// The hero's sword holder: shows the sword named by the stored "sworduse", follows the
// rider's hand, and kills the enemies its hit volume touches.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Collider;

class Weaponman : public Script {
 public:
  Ref<SceneObject> weponpos;             ///< the point whose world placement the holder copies
  std::vector<Ref<SceneObject>> swords;  ///< the selectable swords, each with a "Swordtrail"

  const OperationList& operations() const override;
  void inspect(Inspector& in) const override;
  void before_first_frame() override;
  void every_step() override;
  void on_trigger_entry(Collider& other) override;

  /// Shows the sword named by the stored "sworduse" and hides the others.
  void Selectsword();
  /// Shows or hides the shown sword's trail.
  void Activatetrail();
  void Deactivatetrail();

 private:
  Ref<SceneObject> activesword;
  Ref<SceneObject> activetrail;
};

}  // namespace pa
