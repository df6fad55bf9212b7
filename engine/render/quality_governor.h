// Lowers the render quality on a device that cannot keep up with it: frame times are averaged
// over windows, and two slow windows in a row drop one level. It never raises the level again
// in a run, so a device on the edge does not flicker between two looks.
#pragma once

#include "engine/render/render_settings.h"

namespace pa {

class QualityGovernor {
 public:
  /// Seconds of frames averaged at a time.
  static constexpr float kWindow = 2;
  /// An average frame time above this is slow: under 40 frames a second.
  static constexpr float kSlowFrame = 1.0f / 40;
  /// Longer gaps are a load or a pause, not the drawing's cost, and are left out.
  static constexpr float kGap = 0.25f;

  /// Counts one frame of `seconds`; returns the level `current` should now be.
  RenderQuality note_frame(float seconds, RenderQuality current);

 private:
  float window_time_ = 0;
  int window_frames_ = 0;
  int slow_windows_ = 0;
};

}  // namespace pa
