// The browser front end: the whole app on a page's canvas, driven by the page's animation
// frames.
#pragma once

#include "platform/app/options.h"

namespace pa {

/// Starts the app on the page and returns at once; the page's animation frames run it from
/// then on. Non-zero when it cannot start (no WebGL2, no such scene).
int run_web(RunOptions options);

}  // namespace pa
