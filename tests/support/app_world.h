// The world a run of the app starts in, for tests of games and scenes: statics reset, random
// seeded, every engine service installed, the preference store in memory.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/app/runtime.h"

namespace pa {

inline std::unique_ptr<World> app_world(uint64_t seed = 1) {
  RunOptions options;
  options.headless = true;
  options.seed = seed;
  return create_world(options);
}

}  // namespace pa
