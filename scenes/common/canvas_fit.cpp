/*
 * Checks the screen's shape each frame, calls on_turn when it changes, then fits the canvas.
 */
#include "scenes/common/canvas_fit.h"

namespace pa {

void CanvasFit::follow_screen(bool first) {
  if (!canvas) return;
  const Screen& screen = world().screen();
  const bool landscape = screen.width > screen.height;
  if (first || landscape != landscape_) {
    landscape_ = landscape;
    if (on_turn) on_turn(landscape);
  }
  // Comes after on_turn, so a reference resolution set there already counts in this frame.
  fit_to_screen(*canvas, screen);
}

}  // namespace pa
