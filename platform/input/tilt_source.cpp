/*
 * Merges held steering keys into one left/right pair for the simulated tilt, and picks between its
 * acceleration and the sensor's reading whenever a frame is staged.
 */
#include "platform/input/tilt_source.h"

namespace pa {

void TiltSource::steer(Key key, bool pressed) {
  switch (key) {
    case Key::Left:
      left_ = pressed;
      break;
    case Key::A:
      a_ = pressed;
      break;
    case Key::Right:
      right_ = pressed;
      break;
    case Key::D:
      d_ = pressed;
      break;
    default:
      return;
  }
  // Left and A count together, so releasing one while holding the other still leans left.
  tilt_.set_keys(left_ || a_, right_ || d_);
}

void TiltSource::stage(float real_dt, Input& input) {
  tilt_.advance(real_dt);
  input.stage_acceleration(tilt_.active() || !has_reading_ ? tilt_.acceleration() : reading_);
}

void TiltSource::release() {
  left_ = right_ = a_ = d_ = false;
  tilt_.set_keys(false, false);
  tilt_.set_stick(0);
}

}  // namespace pa
