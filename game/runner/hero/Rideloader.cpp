/*
 * Offers one operation that loads the runner scene again, but only while at least one of two
 * static Playercntl flags is set.
 */
#include "game/runner/hero/Rideloader.h"

#include "engine/scene/world.h"
#include "game/common/vocabulary.h"
#include "game/runner/hero/Playercntl.h"

namespace pa {

const OperationList& Rideloader::operations() const {
  static const OperationList table = {op("Reloadride", &Rideloader::Reloadride)};
  return table;
}

void Rideloader::Reloadride() {
  if (Playercntl::playag || Playercntl::saveme) world().load_scene(scene::varnak1);
}

}  // namespace pa
