// Opens the runner's page in the app store.
#pragma once

#include "engine/scene/script.h"

namespace pa {

class Ratebutton : public Script {
 public:
  const OperationList& operations() const override;
  void Ratemy();
};

}  // namespace pa
