// Keeps a layout made for one screen shape whole on any window: portrait phones, landscape
// desktop windows, and windows resized or made full screen while a scene runs.
#pragma once

#include <functional>

#include "engine/scene/handle.h"
#include "engine/scene/script.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace pa {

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

/// The references of a canvas that turns with the screen: a unit is about as big on screen
/// either way, so controls keep their size on their side.
inline constexpr Vec2 kPortraitReference{720, 1280};
inline constexpr Vec2 kLandscapeReference{1280, 720};

/// Fits the canvas on `canvas_object` to the screen, laid out on kPortraitReference upright and
/// kLandscapeReference on its side; `also` hears every turn after the reference has changed.
CanvasFit& fit_turning(SceneObject& canvas_object, std::function<void(bool landscape)> also = {});

}  // namespace pa
