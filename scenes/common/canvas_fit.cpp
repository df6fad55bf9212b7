#include "scenes/common/canvas_fit.h"

#include "engine/scene/scene_object.h"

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

CanvasFit& fit_turning(SceneObject& canvas_object, std::function<void(bool)> also) {
  auto& fit = canvas_object.add_component<CanvasFit>();
  fit.canvas = canvas_object.get_component<Canvas>();
  fit.on_turn = [canvas = fit.canvas, also = std::move(also)](bool landscape) {
    if (Canvas* c = canvas.get()) {
      c->reference_resolution = landscape ? kLandscapeReference : kPortraitReference;
    }
    if (also) also(landscape);
  };
  return fit;
}

}  // namespace pa
