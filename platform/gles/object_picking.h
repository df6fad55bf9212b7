// Which scene object is under a screen point: the UI first, then the nearest drawn object.
#pragma once

#include "engine/core/math.h"

namespace pa {
class World;
class SceneObject;
}  // namespace pa

namespace pa::gles {

/// Pixels around the pointer within which a drawn object's position counts as under it.
inline constexpr float kPickRadius = 48;

/// The UI graphic hit at `screen_px`, else the object with a renderer, 3D text or particles
/// whose projected position is nearest (within kPickRadius) through the main camera; null
/// when nothing is there.
SceneObject* pick_object(World& world, Vec2 screen_px);

}  // namespace pa::gles
