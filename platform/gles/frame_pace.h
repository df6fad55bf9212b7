// The pace of the frames as the player sees it: the time from one frame to the next, kept for
// the last stretch of frames, with its median, its 95th percentile and its worst.
#pragma once

#include <array>
#include <cstddef>

namespace pa::gles {

class FramePace {
 public:
  /// Ten seconds at 60 frames a second.
  static constexpr size_t kFrames = 600;

  /// One frame's interval, in seconds (the front end's real frame time).
  void add(float seconds);
  /// Forgets the frames so far (a measurement starts afresh).
  void clear() { count_ = next_ = 0; }
  size_t frames() const { return count_; }
  /// Milliseconds of the interval that `fraction` (0..1) of the kept frames stay at or under.
  float percentile_ms(float fraction) const;
  float worst_ms() const { return percentile_ms(1); }
  /// The mean of the last `n` frames, in milliseconds (0 before the first).
  float recent_mean_ms(size_t n) const;

 private:
  std::array<float, kFrames> seconds_{};
  size_t count_ = 0, next_ = 0;
};

}  // namespace pa::gles
