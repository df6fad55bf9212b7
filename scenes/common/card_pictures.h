// The pictures of the app's games, painted in code: a scene of each game at a glance, on the
// hub's cards and on the house advertisements.
#pragma once

#include <string_view>

#include "engine/ads/house_ads.h"
#include "engine/render/sprite.h"

namespace pa {

/// Width over height of every card picture.
inline constexpr float kPictureAspect = 1.6f;

/// The picture of the game played in `scene`; an empty sprite for a game without one.
Sprite card_picture(std::string_view scene);

/// The games' house advertisement cards, each with its picture.
HouseCards illustrated_house_cards();

}  // namespace pa
