// The headless driver: runs a scene at a fixed frame time from an input script, writes dumps.
#pragma once

#include "platform/app/options.h"

namespace pa {

/// Runs `--headless`; returns the process exit code (2 when the run could not start).
int run_headless(const RunOptions& options);

}  // namespace pa
