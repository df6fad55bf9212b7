// Menu buttons are coloured by what they do, the same in every game's menus.
#pragma once

#include "engine/core/math.h"

namespace pa::button_colour {

inline constexpr Color go = Color::rgb8(60, 170, 80);     // play, continue, keep playing
inline constexpr Color nav = Color::rgb8(60, 110, 220);   // to another page
inline constexpr Color quiet = Color::rgb8(90, 96, 120);  // back, close, the lesser choice
inline constexpr Color rate = Color::rgb8(150, 90, 200);  // rate the game
inline constexpr Color stop = Color::rgb8(200, 70, 60);   // quit, leave

}  // namespace pa::button_colour
