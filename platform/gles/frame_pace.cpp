#include "platform/gles/frame_pace.h"

#include <algorithm>
#include <cmath>

namespace pa::gles {

void FramePace::add(float seconds) {
  seconds_[next_] = seconds;
  next_ = (next_ + 1) % kFrames;
  count_ = std::min(count_ + 1, kFrames);
}

float FramePace::percentile_ms(float fraction) const {
  if (count_ == 0) return 0;
  // Asked for rarely (the overlay, the page's tools): a copy sorted on the stack.
  std::array<float, kFrames> sorted;
  std::copy_n(seconds_.begin(), count_, sorted.begin());
  const auto rank =
      static_cast<size_t>(std::ceil(std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(count_)));
  const size_t at = std::clamp<size_t>(rank, 1, count_) - 1;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(at),
                   sorted.begin() + static_cast<std::ptrdiff_t>(count_));
  return sorted[at] * 1000.0f;
}

float FramePace::recent_mean_ms(size_t n) const {
  n = std::min(n, count_);
  if (n == 0) return 0;
  float sum = 0;
  for (size_t i = 1; i <= n; ++i) sum += seconds_[(next_ + kFrames - i) % kFrames];
  return sum / static_cast<float>(n) * 1000.0f;
}

}  // namespace pa::gles
