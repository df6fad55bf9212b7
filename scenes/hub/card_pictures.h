// The pictures on the hub's game cards, painted in code: a scene of each game at a glance.
#pragma once

#include <string_view>

#include "engine/render/sprite.h"

namespace pa::hub {

/// Width over height of every card picture.
inline constexpr float kPictureAspect = 1.6f;

/// The picture of the game played in `scene`; an empty sprite for a game without one.
Sprite card_picture(std::string_view scene);

}  // namespace pa::hub
