// The bubble scene's screen display: score, level and shots before the ceiling drops, the sound
// and help switches, the way back to the hub, the help page and the first-play hint. On an
// upright screen the readings sit in a band across the top and the controls in a band across
// the foot, below the cannon, where a touch aims at nothing; on a wide screen both sit beside
// the board.
#pragma once

#include "engine/scene/world.h"
#include "game/bubbles/BubbleManager.h"

namespace pa::bubbles {

/// Canvas units of the upright screen's top and foot bands (720 units across).
inline constexpr float kTopBand = 104;
inline constexpr float kBottomBand = 116;

/// The display on its own canvas, which is returned.
SceneObject& build_display(World& w, BubbleManager& manager, SceneObject& next_label);

}  // namespace pa::bubbles
