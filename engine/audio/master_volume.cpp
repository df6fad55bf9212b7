#include "engine/audio/master_volume.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace pa {
namespace {

// Atomic so a front end may read it from any thread; the mixer reads it on the main thread.
std::atomic<float> g_master_volume{1.0f};

}  // namespace

void set_master_volume(float volume) {
  if (!std::isfinite(volume)) {
    log::warning("audio", "master volume " + std::to_string(volume) + " ignored");
    return;
  }
  g_master_volume.store(std::clamp(volume, 0.0f, 1.0f), std::memory_order_relaxed);
}

float master_volume() { return g_master_volume.load(std::memory_order_relaxed); }

}  // namespace pa
