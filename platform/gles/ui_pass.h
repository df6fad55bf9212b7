// Draws the UI canvases over the scene, in the UI service's draw order.
#pragma once

#include "engine/ui/ui_system.h"
#include "platform/gles/painter.h"

namespace pa::gles {

/// Paints every item of the draw list: images (plain, rounded, bordered, textured), text, and
/// buttons with a raised look that sinks while pressed; each turned as its item says.
void paint_ui(const std::vector<UiDrawItem>& items, Painter& painter);

}  // namespace pa::gles
