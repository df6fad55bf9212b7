// How much of the screen's resolution the 3D scene is drawn at: pinned, or adapting to the
// frames' pace so that a frame keeps to its budget. The UI is always drawn at the screen's
// own resolution; only the scene under it is drawn smaller and scaled up.
//
// Without a GPU clock the pace is all there is to go by, and a display's refresh hides how
// much time a frame had to spare. So the scale drops as soon as frames run late (by the
// square root of how late, since the cost goes with the pixels), and climbs back in small
// steps while they keep to the budget; a climb that makes them late again is undone, and the
// next one waits twice as long. Where the smallest scale is no faster than the full one (the
// frame is held back by something else than the scene's pixels), the scene goes back to full
// resolution for a long while.
#pragma once

#include <array>
#include <cstddef>

namespace pa::gles {

struct RenderScaleSettings {
  /// A fixed scale in (0, 1], or 0: adapt.
  float pinned = 0;
  /// The adapting scale never goes below this, so the scene never looks smeared: half the
  /// screen's pixels each way.
  float floor = 0.5f;
  /// The frame budget in milliseconds (60 frames a second).
  float target_ms = 1000.0f / 60;
};

class RenderScale {
 public:
  /// Scales adapt in whole steps of this much, so the scene's buffer changes size rarely.
  static constexpr float kStep = 0.05f;
  /// The median of the frames drawn at the present scale decides a change: of this many at
  /// most, and of at least kFewest that have lasted kDecideSeconds (slow frames decide sooner).
  static constexpr size_t kWindow = 20;
  static constexpr size_t kFewest = 6;
  static constexpr float kDecideSeconds = 0.4f;
  /// Seconds of keeping to the budget before a climb, doubling after a failed one up to
  /// kLongestWait (also how long the full resolution is kept where scaling did not pay) and
  /// halving after one that held down to kShortestWait.
  static constexpr float kFirstWait = 1;
  static constexpr float kShortestWait = 0.25f;
  static constexpr float kLongestWait = 16;

  explicit RenderScale(RenderScaleSettings settings = {});

  /// One frame's interval in seconds; returns whether the scale changed.
  bool record_frame(float seconds);
  /// The scale the next frame is drawn at, in [floor, 1].
  float scale() const { return scale_; }
  bool adapting() const { return settings_.pinned <= 0; }
  const RenderScaleSettings& settings() const { return settings_; }

 private:
  float median_ms() const;
  void set(float scale);

  RenderScaleSettings settings_;
  float scale_ = 1;
  std::array<float, kWindow> window_{};  ///< milliseconds, newest at next_ - 1
  size_t next_ = 0;
  size_t frames_ = 0;  ///< frames drawn at the present scale
  float seconds_ = 0;  ///< their time
  float wait_ = kFirstWait;
  bool climbed_ = false;  ///< the last change was a climb, not yet proven
  float full_ms_ = 0;     ///< the median at full resolution when the scale last left it
  float hold_full_ = 0;   ///< seconds the full resolution is kept, scaling having not paid
};

}  // namespace pa::gles
