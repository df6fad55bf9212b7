// The debug overlay: frame rate, the frames' pace (median, 95th percentile and worst over the
// last ten seconds), the 3D scene's resolution, draw calls, and the inspector of the object
// under the pointer, on a translucent panel in the top left corner.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "platform/gles/frame_pace.h"
#include "platform/gles/render_scale.h"
#include "platform/gles/view_setup.h"

namespace pa {
class World;
}

namespace pa::gles {

class Painter;

class DebugOverlay {
 public:
  /// Lines longer than this are cut, and at most this many inspector lines are shown.
  static constexpr size_t kMaxLineLength = 72;
  static constexpr size_t kMaxLines = 40;

  void toggle() { visible_ = !visible_; }
  bool visible() const { return visible_; }
  /// Frames counted in the frame rate and the mean frame time (about a second's worth).
  static constexpr size_t kRateFrames = 60;

  void record_frame(float real_dt) { pace_.add(real_dt); }
  FramePace& pace() { return pace_; }

  /// The overlay's text for the world as it is, the pointer at `pointer_px`; the scene's
  /// resolution as `scale` sets it.
  std::vector<std::string> lines(World& world, Vec2 pointer_px, const FrameStats& stats,
                                 const RenderScale& scale = RenderScale({.pinned = 1})) const;
  /// Paints the lines on a panel sized for a `height` pixel tall screen.
  void paint(Painter& painter, const std::vector<std::string>& lines, int height) const;

 private:
  FramePace pace_;
  bool visible_ = false;
};

}  // namespace pa::gles
