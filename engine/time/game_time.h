// Game time: the time scale, frame time and the fixed physics step.
#pragma once

#include <cstdint>

namespace pa {

class GameTime {
 public:
  static constexpr float kStep = 0.02f;
  static constexpr float kMaxFrame = 1.0f / 3.0f;

  /// Global time scale; 0 halts steps, delayed calls and routine waits. Survives scene loads.
  float time_scale() const { return time_scale_; }
  void set_time_scale(float s) { time_scale_ = s < 0 ? 0 : s; }
  /// Scaled game time in seconds since the world started.
  double time() const { return time_; }
  /// The current hook's time span: the step inside every_step, else the scaled frame time.
  float delta_time() const { return in_step_ ? kStep : frame_delta_; }
  float frame_delta() const { return frame_delta_; }
  float unscaled_delta_time() const { return unscaled_delta_; }
  double real_time() const { return real_time_; }
  float step_time() const { return kStep; }
  int64_t frame_count() const { return frame_; }
  bool in_step() const { return in_step_; }

 private:
  friend class World;
  float time_scale_ = 1.0f;
  double time_ = 0;
  double real_time_ = 0;
  double accumulator_ = 0;
  float frame_delta_ = 0;
  float unscaled_delta_ = 0;
  int64_t frame_ = 0;
  bool in_step_ = false;
};

}  // namespace pa
