// Frames a level for the screen's shape: a landscape window sees a wide band of the level, an
// upright phone a closer view sized by the room between the top bar and the steering arrows, with
// the ball in the middle of that room, so the level fills it instead of a strip across empty sky
// (a taller phone sees less across, not more sky). It chooses the camera's framed size and the
// follow camera's offset; the follow itself keeps its rule.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/script.h"
#include "engine/ui/canvas.h"

namespace pa::tiltball {

class ViewFit : public Script {
 public:
  /// Upright: the level units seen from the top bar down to the arrows, unless the view would
  /// then be narrower than `least_width` or wider than `most_width` across.
  float room_span = 11;
  float least_width = 7;
  float most_width = 10.5f;
  /// Where the ball stands in that room, as a share of it from its top, and left of the middle
  /// as a share of the view's width (the levels run to the right).
  float ball_height = 0.47f;
  float ball_left = 0.12f;
  /// The canvas the bar and the arrows are laid out on, and the canvas units they take at the
  /// top and at the foot of an upright screen (with no canvas, a unit is a 720th of the width).
  Ref<Canvas> canvas;
  float top_band = 110, foot_band = 290;
  /// On a landscape window, the square framed and the follow offset (camera minus ball).
  float landscape_view = 15;
  Vec3 landscape_offset{1.5f, 30, 4.3f};
  /// How high over the level the camera follows upright.
  float height = 30;

  void on_enable() override { fit(); }
  void every_frame() override { fit(); }

 private:
  void fit();
  Vec2 screen_{};
};

}  // namespace pa::tiltball
