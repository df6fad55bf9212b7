// A light that fades out well inside its rectangle, so it shows no edge: behind a title, under
// stars about to fly.
#pragma once

#include "engine/render/sprite.h"

namespace pa {

/// One sprite for the process: white, tinted by its image.
Sprite soft_glow();

}  // namespace pa
