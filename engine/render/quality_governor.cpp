#include "engine/render/quality_governor.h"

namespace pa {

RenderQuality QualityGovernor::note_frame(float seconds, RenderQuality current) {
  if (!(seconds > 0) || seconds > kGap) return current;
  window_time_ += seconds;
  ++window_frames_;
  if (window_time_ < kWindow) return current;
  const bool slow = window_time_ / static_cast<float>(window_frames_) > kSlowFrame;
  window_time_ = 0;
  window_frames_ = 0;
  slow_windows_ = slow ? slow_windows_ + 1 : 0;
  if (slow_windows_ < 2 || current == RenderQuality::low) return current;
  slow_windows_ = 0;
  return current == RenderQuality::high ? RenderQuality::medium : RenderQuality::low;
}

}  // namespace pa
