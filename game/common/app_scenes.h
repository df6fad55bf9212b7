// Scenes of the app shell: the hub that opens the app and leads to every game.
#pragma once

#include <string_view>

namespace pa::scene {
inline constexpr std::string_view hub = "hub";
inline constexpr std::string_view bubbles = "bubbles";
}  // namespace pa::scene
