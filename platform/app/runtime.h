// Making a world ready to run: the seed, the preference store and every engine service.
#pragma once

#include <memory>

#include "engine/prefs/preference_storage.h"
#include "engine/scene/world.h"
#include "platform/app/options.h"

namespace pa {

/// A fresh world for a run: statics reset, random seeded, screen sized, services installed,
/// the preference store opened where the options say (headless without --data-dir: memory), or
/// on `storage` when a front end brings its own (the browser's).
std::unique_ptr<World> create_world(const RunOptions& options,
                                    std::unique_ptr<PreferenceStorage> storage = {});

/// Installs every engine service into a bare world.
void install_services(World& world);

}  // namespace pa
