// Where a frame's tilt comes from: the motion sensor's reading, unless steering keys or a
// controller's stick are leaning the simulated phone (a desktop's way to tilt).
#pragma once

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "platform/input/simulated_tilt.h"

namespace pa {

class TiltSource {
 public:
  /// A steering key went down or up (Left and A lean left, Right and D right; others do not
  /// steer).
  void steer(Key key, bool pressed);
  /// A controller stick's sideways deflection in [-1, 1].
  void set_stick(float deflection) { tilt_.set_stick(deflection); }
  /// The motion sensor's latest reading, in g along the screen's axes.
  void set_reading(Vec3 g) {
    reading_ = g;
    has_reading_ = true;
  }
  /// Once per frame, before the world samples: advances the lean by `real_dt` seconds and
  /// stages the acceleration.
  void stage(float real_dt, Input& input);
  /// Lets go of every key and the stick (focus lost).
  void release();

 private:
  bool left_ = false, right_ = false, a_ = false, d_ = false;
  SimulatedTilt tilt_;
  bool has_reading_ = false;
  Vec3 reading_{0, -1, 0};
};

}  // namespace pa
