// Passes the level game's ad requests on to the app's one ads object. The level scene looks
// the ads object up as "admobman" and "adman", while the object that survives scene loads
// keeps the name it was born with; a forwarder under each of those names bridges the two. The
// finish asks for an advertisement as its animation starts: the forwarder passes the request
// on at once and holds any card back until the animation has come to rest.
#pragma once

#include "engine/scene/script.h"

namespace pa {

class Adsforward : public Script {
 public:
  /// Seconds of real time for which a card shown on "Showads" waits (the finish's animation).
  float hold_seconds = 0;

  const OperationList& operations() const override;

  void Showads();
  void Showadsnow();
};

}  // namespace pa
