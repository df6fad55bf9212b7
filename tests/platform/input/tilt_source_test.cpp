#include "platform/input/tilt_source.h"

#include <gtest/gtest.h>

namespace pa {
namespace {

Vec3 staged(TiltSource& tilt, float seconds = 0.5f) {
  Input input;
  for (float t = 0; t < seconds; t += 1.0f / 60) tilt.stage(1.0f / 60, input);
  input.sample();
  return input.acceleration();
}

TEST(TiltSource, TheSensorTiltsUnlessKeysLeanAndReleaseLetsGo) {
  TiltSource tilt;
  EXPECT_EQ(staged(tilt), (Vec3{0, -1, 0}));  // no sensor: upright

  const Vec3 sensor{-0.3f, -0.95f, 0};
  tilt.set_reading(sensor);
  EXPECT_EQ(staged(tilt), sensor);

  tilt.steer(Key::D, true);
  EXPECT_NEAR(staged(tilt).x, SimulatedTilt::kFullLean, 1e-3f);
  tilt.steer(Key::Left, true);  // both ways at once cancel: the sensor again once settled
  EXPECT_EQ(staged(tilt, 1), sensor);
  tilt.steer(Key::Left, false);
  tilt.steer(Key::Escape, true);  // not a steering key
  EXPECT_NEAR(staged(tilt).x, SimulatedTilt::kFullLean, 1e-3f);
  tilt.release();
  EXPECT_EQ(staged(tilt, 1), sensor);
}

}  // namespace
}  // namespace pa
