// Frames a level for the screen's shape: a landscape window sees a wide band of the level, a
// portrait phone a closer, narrower view with the ball nearer the middle, so the level fills the
// screen instead of a strip across empty sky. It chooses the camera's framed size and the
// follow camera's offset; the follow itself keeps its rule.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/script.h"

namespace pa::tiltball {

class ViewFit : public Script {
 public:
  /// Level units framed across a portrait screen, and the square framed on a landscape one.
  float portrait_width = 10.5f;
  /// On a phone taller than 2:1, closer still, the ball nearer the middle.
  float tall_width = 9.5f;
  Vec3 tall_offset{1.0f, 30, 1.5f};
  float landscape_view = 15;
  /// The follow offsets (camera minus ball) on each.
  Vec3 portrait_offset{1.2f, 30, 2.5f};
  Vec3 landscape_offset{1.5f, 30, 4.3f};

  void on_enable() override { fit(); }
  void every_frame() override { fit(); }

 private:
  void fit();
  float aspect_ = 0;
};

}  // namespace pa::tiltball
