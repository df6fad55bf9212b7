#include "platform/gles/render_scale.h"

#include <algorithm>
#include <cmath>

namespace pa::gles {
namespace {

// Late: the median frame over the budget by more than this share of it. Keeping to it: at
// most this much over (a display's refresh rounds a frame up a little).
constexpr float kLate = 1.15f;
constexpr float kOnTime = 1.05f;
// Far under the budget (no refresh paces the frames): climbing need not wait.
constexpr float kIdle = 0.6f;
// The smallest scale must beat the full one by this much to be worth its blur.
constexpr float kPays = 0.9f;

}  // namespace

RenderScale::RenderScale(RenderScaleSettings settings) : settings_(settings) {
  settings_.floor = std::clamp(settings_.floor, kStep, 1.0f);
  scale_ = adapting() ? 1.0f : std::min(settings_.pinned, 1.0f);
}

float RenderScale::median_ms() const {
  const size_t n = std::min(frames_, kWindow);
  std::array<float, kWindow> recent;
  for (size_t i = 0; i < n; ++i) recent[i] = window_[(next_ + kWindow - 1 - i) % kWindow];
  std::nth_element(recent.begin(), recent.begin() + n / 2, recent.begin() + n);
  return recent[n / 2];
}

void RenderScale::set(float scale) {
  // Whole steps (as the floor allows), so that steps up and down meet the same sizes.
  const float stepped = std::round(scale / kStep) * kStep;
  scale_ = std::clamp(stepped, settings_.floor, 1.0f);
  frames_ = 0;
  seconds_ = 0;
}

bool RenderScale::record_frame(float seconds) {
  if (!adapting() || !(seconds > 0)) return false;
  window_[next_] = seconds * 1000.0f;
  next_ = (next_ + 1) % kWindow;
  ++frames_;
  seconds_ += seconds;
  if (hold_full_ > 0) {
    hold_full_ -= seconds;
    return false;
  }
  // Only frames drawn at the present scale count, enough of them to be more than a hitch.
  if (frames_ < kFewest || (frames_ < kWindow && seconds_ < kDecideSeconds)) return false;
  const float budget = settings_.target_ms;
  const float ms = median_ms();
  const float before = scale_;
  if (ms > budget * kLate) {
    if (climbed_) {
      // The climb was one step too many: back to where frames kept to the budget.
      wait_ = std::min(wait_ * 2, kLongestWait);
      climbed_ = false;
      set(scale_ - kStep);
      return true;
    }
    if (scale_ >= 1) full_ms_ = ms;
    if (scale_ <= settings_.floor) {
      if (ms > full_ms_ * kPays) {
        set(1);
        hold_full_ = kLongestWait;
      }
    } else {
      // The cost goes with the pixels, the square of the scale; at least a step down, and
      // whole steps (a hair added against rounding).
      const float factor = std::clamp(std::sqrt(budget / ms), 0.6f, 0.95f);
      const float stepped = std::floor(scale_ * factor / kStep + 1e-3f) * kStep;
      set(std::min(stepped, scale_ - kStep));
    }
  } else if (ms <= budget * kOnTime) {
    if (climbed_) wait_ = std::max(wait_ / 2, kShortestWait);  // the last climb held
    climbed_ = false;
    if (scale_ < 1 && (seconds_ >= wait_ || ms < budget * kIdle)) {
      set(scale_ + kStep);
      climbed_ = true;
    }
  }
  return scale_ != before;
}

}  // namespace pa::gles
