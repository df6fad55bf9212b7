// Keeps a layout made for one screen shape whole on any window: portrait phones, landscape
// desktop windows, and windows resized or made full screen while a scene runs.
#pragma once

#include <functional>

#include "engine/scene/handle.h"
#include "engine/scene/script.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace pa {

/// Sets `canvas` to scale with the screen's width when the screen is narrower than the
/// reference resolution and with its height when it is wider, so the whole reference area is
/// on screen (the spare room is left on the sides, or above and below).
void fit_to_screen(Canvas& canvas, const Screen& screen);

/// Fits its canvas to the screen every frame and, when the screen turns between portrait and
/// landscape, tells `on_turn` first (which may lay the canvas out afresh, reference included).
class CanvasFit : public Script {
 public:
  Ref<Canvas> canvas;
  /// Called with true for a landscape screen (wider than high), once when enabled and then on
  /// every turn.
  std::function<void(bool landscape)> on_turn;

  void on_enable() override { follow_screen(true); }
  void every_frame() override { follow_screen(false); }

 private:
  void follow_screen(bool first);
  bool landscape_ = false;
};

}  // namespace pa
