// The debug overlay: frame rate, frame time, draw calls, and the inspector of the object
// under the pointer, on a translucent panel in the top left corner.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "platform/gles/view_setup.h"

namespace pa {
class World;
}

namespace pa::gles {

class Painter;

/// Frame times over the last second or so.
class FrameTimer {
 public:
  static constexpr size_t kFrames = 60;
  void add(float real_dt);
  /// Frames per second over the window (0 before the first frame).
  float fps() const;
  float average_ms() const;
  float worst_ms() const;

 private:
  std::array<float, kFrames> times_{};
  size_t count_ = 0, next_ = 0;
};

class DebugOverlay {
 public:
  /// Lines longer than this are cut, and at most this many inspector lines are shown.
  static constexpr size_t kMaxLineLength = 72;
  static constexpr size_t kMaxLines = 40;

  void toggle() { visible_ = !visible_; }
  bool visible() const { return visible_; }
  void record_frame(float real_dt) { timer_.add(real_dt); }
  const FrameTimer& timer() const { return timer_; }

  /// The overlay's text for the world as it is, the pointer at `pointer_px`.
  std::vector<std::string> lines(World& world, Vec2 pointer_px, const FrameStats& stats) const;
  /// Paints the lines on a panel sized for a `height` pixel tall screen.
  void paint(Painter& painter, const std::vector<std::string>& lines, int height) const;

 private:
  FrameTimer timer_;
  bool visible_ = false;
};

}  // namespace pa::gles
