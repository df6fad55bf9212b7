// The per-level settings on a level root; the run manager reads them when the level starts.
#pragma once

#include "engine/scene/inspector.h"
#include "engine/scene/script.h"

namespace pa {

class Gamelevel_config : public Script {
 public:
  /// Seconds; kept for the level's bomb timer.
  float bombexptime = 60;

  void inspect(Inspector& in) const override { in.field("bombexptime", bombexptime); }
  float Bombtimertime() const { return bombexptime; }
};

}  // namespace pa
