// Making a world ready to run: services in their fixed order, the seed, the preference store.
#pragma once

#include <memory>

#include "engine/scene/world.h"
#include "platform/app/options.h"

namespace pa {

/// A fresh world for a run: statics reset, random seeded, screen sized, services installed,
/// the preference store opened where the options say (headless without --data-dir: memory).
std::unique_ptr<World> create_world(const RunOptions& options);

/// Installs the engine services in frame order into a bare world (tests use this too).
void install_services(World& world);

}  // namespace pa
