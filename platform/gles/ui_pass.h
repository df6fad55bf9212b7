// Draws the UI canvases over the scene, in the UI service's draw order.
#pragma once

#include "engine/ui/ui_system.h"
#include "platform/gles/painter.h"

namespace pa::gles {

/// What of the screen the UI leaves to what is under it: an opaque item over the whole screen
/// hides everything drawn before it, the scene and the items under it.
struct UiCover {
  size_t first = 0;    ///< the first item that shows
  bool whole = false;  ///< an opaque item covers the whole screen: the scene needs no drawing
  /// The covering item is a plain fill, to be drawn as a clear of `color` (items from `first`,
  /// after it, are then drawn over the clear).
  bool clear = false;
  Color color;
};
UiCover ui_cover(const std::vector<UiDrawItem>& items, int width, int height);

/// Paints the draw list's items from `first` on: images (plain, rounded, bordered, textured),
/// text, and buttons with a raised look that sinks while pressed; each turned as its item
/// says. A large plain fill leaves out the part an opaque item over it hides.
void paint_ui(const std::vector<UiDrawItem>& items, Painter& painter, size_t first = 0);

}  // namespace pa::gles
