// Pictures of the bubble scene, drawn in code: the eight bubbles (shaded, each colour with a
// faint symbol of its own so colours can be told apart without colour vision), the board and
// the ceiling press.
#pragma once

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace pa::bubbles::art {

/// Colours that can be dealt; the bubble pictures are indexed 1..kBubbleColours.
inline constexpr int kBubbleColours = 8;

/// The bubble of colour `colour` (1..8), one bubble diameter (54 world units) across.
Sprite bubble(int colour);
/// One colour, 1 x 1 world unit: scale its object to the size wanted.
Sprite plain(Color colour);
/// A vertical blend, 1 x 1 world unit, bottom colour first, pivot as given (default centre).
Sprite blend(Color bottom, Color top, Vec2 pivot = {0.5f, 0.5f});
/// The cannon's barrel: a steel tube that narrows to a flared muzzle, banded and lit from the
/// left, 1 x 1 world unit with its pivot at the bottom centre (where it turns).
Sprite barrel();
/// The cannon's body, which stays still as the barrel turns: a riveted dome on a base plate,
/// 1 x 1 world unit with its pivot at the dome's centre.
Sprite cannon_body();
/// The colour of bubble `colour` (1..8), for effects of its colour.
Color colour_of(int colour);
/// A round dot of one colour with a soft rim, 1 world unit across.
Sprite disc(Color colour);
/// Yellow and black warning stripes, 1 world unit wide and 1/32 high, pivot at the bottom
/// centre: scale it by the band's width in both directions.
Sprite hazard_stripes();
/// A polished steel rod, shaded across, 1 x 1 world unit with its pivot at the bottom centre.
Sprite piston();

}  // namespace pa::bubbles::art
