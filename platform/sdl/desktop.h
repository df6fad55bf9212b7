// The desktop front end: a window to play in, or a reproducible screenshot.
#pragma once

#include "platform/app/options.h"

namespace pa {

/// Plays in a window until the game quits or the window is closed; with `--screenshot` renders
/// the run's frames at the fixed frame time instead and writes the last one. Returns the
/// process exit code (2 when the run could not start).
int run_desktop(const RunOptions& options);

}  // namespace pa
