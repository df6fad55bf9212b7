// The canvas: a screen-space layer of UI whose units scale with the screen.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pa {

struct Screen;

enum class CanvasScale { constant_pixel_size, scale_with_screen_size };

/// A canvas covers the whole screen. Its UI is laid out in canvas units, which are screen
/// pixels times scale_factor().
class Canvas : public Component {
 public:
  CanvasScale scale_mode = CanvasScale::scale_with_screen_size;
  /// The screen size the layout was made for (scale_with_screen_size).
  Vec2 reference_resolution{720, 1280};
  /// 0 scales with the width, 1 with the height, in between a (logarithmic) blend.
  float match_width_or_height = 0.5f;
  /// Pixels per canvas unit (constant_pixel_size).
  float constant_scale = 1;
  /// Canvases draw from low sort order to high; the higher one is on top and hit first.
  int sort_order = 0;

  /// A canvas that is not drawing is invisible and takes no input; its objects stay active.
  bool drawing() const { return drawing_; }
  void set_drawing(bool on) { drawing_ = on; }
  /// Drawing, enabled, on an active object, and inside no hidden canvas.
  bool visible() const;

  /// Screen pixels per canvas unit for the world's current screen.
  float scale_factor() const;
  /// The whole screen in pixels.
  Rect screen_rect() const;

  void inspect(Inspector& in) const override;

 protected:
  void on_attach() override;
  void on_detach() override;

 private:
  bool drawing_ = true;
};

/// The canvas an object's UI belongs to: the nearest on it or an ancestor; null when none.
Canvas* canvas_of(const SceneObject& object);

/// Sets `canvas` to scale with the screen's width when the screen is narrower than the
/// reference resolution and with its height when it is wider, so the whole reference area is
/// on screen (the spare room is left on the sides, or above and below).
void fit_to_screen(Canvas& canvas, const Screen& screen);

}  // namespace pa
