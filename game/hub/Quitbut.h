// Quits the app on the back key; starts its ambient sound a second after the scene starts.
#pragma once

#include "engine/scene/script.h"

namespace pa {

class Quitbut : public Script {
 public:
  const OperationList& operations() const override;
  void before_first_frame() override;
  void every_frame() override;
  void PlayAmbient();
};

}  // namespace pa
