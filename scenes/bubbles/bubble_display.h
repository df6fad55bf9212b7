// The bubble scene's screen display: score, level and shots before the ceiling drops, the level
// end banner and the way back to the hub. A strip across the top of a portrait screen; the side
// space beside the board on a landscape one.
#pragma once

#include "engine/scene/world.h"
#include "game/bubbles/BubbleManager.h"

namespace pa::bubbles {

void build_display(World& w, BubbleManager& manager, SceneObject& next_label);

}  // namespace pa::bubbles
