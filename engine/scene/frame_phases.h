// Where a frame's time goes, for benchmarks: a world with a FramePhases attached times its
// script hooks and each service; one without reads no clock at all.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>

#include "engine/scene/service.h"

namespace pa {

struct FramePhases {
  /// Nanoseconds summed over the frames timed so far, and how many times the clock ran for it
  /// (a reader can take the clocks' own cost back out).
  struct Slot {
    int64_t ns = 0;
    int64_t clocks = 0;
  };
  static constexpr int kServiceSlots = static_cast<int>(ServiceOrder::unlisted) + 1;
  Slot scripts;  ///< first frames, step, frame and after-frame hooks, routines
  std::array<Slot, kServiceSlots> services{};  ///< every hook of a service, by its order
  Slot whole;  ///< whole frames; what the parts above leave is the loop's own work
  int64_t frames = 0;

  const Slot& service(ServiceOrder o) const { return services[static_cast<size_t>(o)]; }
};

/// Adds the time from its construction to its end to `*slot`, when there is a slot.
class PhaseClock {
 public:
  explicit PhaseClock(FramePhases::Slot* slot) : slot_(slot) {
    if (slot_) start_ = std::chrono::steady_clock::now();
  }
  ~PhaseClock() {
    if (!slot_) return;
    slot_->ns += (std::chrono::steady_clock::now() - start_).count();
    ++slot_->clocks;
  }
  PhaseClock(const PhaseClock&) = delete;
  PhaseClock& operator=(const PhaseClock&) = delete;

 private:
  FramePhases::Slot* slot_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace pa
