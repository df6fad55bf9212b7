#include "scenes/common/canvas_fit.h"

namespace pa {

void fit_to_screen(Canvas& canvas, const Screen& screen) {
  const Vec2 ref = canvas.reference_resolution;
  if (screen.width <= 0 || screen.height <= 0 || ref.x <= 0 || ref.y <= 0) return;
  const bool wider =
      static_cast<float>(screen.width) * ref.y > ref.x * static_cast<float>(screen.height);
  canvas.scale_mode = CanvasScale::scale_with_screen_size;
  canvas.match_width_or_height = wider ? 1.0f : 0.0f;
}

void CanvasFit::follow_screen(bool first) {
  if (!canvas) return;
  const Screen& screen = world().screen();
  const bool landscape = screen.width > screen.height;
  if (first || landscape != landscape_) {
    landscape_ = landscape;
    if (on_turn) on_turn(landscape);
  }
  fit_to_screen(*canvas, screen);
}

}  // namespace pa
