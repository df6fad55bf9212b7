// The process-wide master volume: survives scene loads and world re-creation.
#pragma once

namespace pa {

/// Sets the gain applied to the whole mix, clamped to [0, 1]; a non-finite value is logged
/// and ignored.
void set_master_volume(float volume);
/// The current master volume, 0..1 (1 at process start).
float master_volume();

}  // namespace pa
