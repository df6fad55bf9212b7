// Binds its slider to the stored runner volume "soundvol".
#pragma once

#include "engine/scene/script.h"

namespace pa {

class Audiovolslider : public Script {
 public:
  const OperationList& operations() const override;
  void on_enable() override;
  void Soundvolslider();
};

}  // namespace pa
