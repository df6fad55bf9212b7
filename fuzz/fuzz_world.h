// The headless world the fuzz targets play on: as a headless run makes it, with the terminal
// log silenced (fuzzed input is expected to be refused, loudly, millions of times).
#pragma once

#include <memory>

#include "engine/scene/world.h"

namespace pa::fuzz {

std::unique_ptr<World> fresh_world();
void run_frames(World& world, int frames);

}  // namespace pa::fuzz
