// Keeps a copy of an effect template as its child; with a dead time the copy is renewed each
// time the last one has been destroyed after that time.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"
#include "engine/scene/world.h"

namespace pa {

class csPrefebMake : public Script {
 public:
  ObjectTemplate MakePrefeb;
  float DeadTime = 0;  ///< seconds a copy lives; 0 keeps the first copy for good

  void inspect(Inspector& in) const override;
  void before_first_frame() override;
  void every_frame() override;

 private:
  void Make();

  Ref<SceneObject> _MakePrefeb;
};

}  // namespace pa
