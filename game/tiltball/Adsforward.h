// Passes the level game's ad requests on to the app's one ads object. The level scene looks
// the ads object up as "admobman" and "adman", while the object that survives scene loads
// keeps the name it was born with; a forwarder under each of those names bridges the two.
#pragma once

#include "engine/scene/script.h"

namespace pa {

class Adsforward : public Script {
 public:
  const OperationList& operations() const override;

  void Showads();
  void Showadsnow();
};

}  // namespace pa
