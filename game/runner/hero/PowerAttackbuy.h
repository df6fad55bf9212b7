// A store entry: shows how many units of its stock the player owns and sells one more for a
// fixed price in coins.
#pragma once

#include <string>

#include "engine/audio/sound_clip.h"
#include "engine/scene/script.h"

namespace pa {

class SceneObject;

class PowerAttackbuy : public Script {
 public:
  Ref<SceneObject> coinshort;
  ClipPtr buysound;
  Ref<SceneObject> scrolllist;
  std::string keyname;
  Ref<SceneObject> attacknolebel;
  int powerprice = 0;

  const OperationList& operations() const override;
  void inspect(Inspector& in) const override;
  void on_enable() override;
  void OnBuybut();

 private:
  void show_count();
};

}  // namespace pa
