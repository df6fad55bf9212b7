// `--screenshot`: a reproducible run rendered off screen, its last frame saved as PNG.
#pragma once

#include "platform/app/options.h"

namespace pa {

/// Runs the scene for the run's frames at the fixed frame time (the input script applied as in
/// headless runs), draws the last frame at the screen size and writes it to
/// `options.screenshot`. Returns the exit code: 0 written, 1 not written, 2 could not start.
int run_screenshot(const RunOptions& options);

}  // namespace pa
