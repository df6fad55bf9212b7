// The star the level game shows for a rating: five points on a clear ground, tinted by its image.
#pragma once

#include "engine/render/texture.h"

namespace pa {

/// One texture for the process.
TexturePtr star_texture();

}  // namespace pa
