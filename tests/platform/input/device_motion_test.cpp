#include "platform/input/device_motion.h"

#include <gtest/gtest.h>

#include "support/vec3_near.h"

namespace pa {
namespace {

struct Turn {
  int angle;
  Vec3 expected;  // g, for a device leaning to its own right (+x) by half a g
};

class ScreenAcceleration : public ::testing::TestWithParam<Turn> {};

// Upright in its natural orientation the device reads +y (the reaction to gravity); leaning to
// its own right adds -x. Turning the screen changes which device axis is the screen's "right".
TEST_P(ScreenAcceleration, FollowsTheScreenAsTheDeviceTurns) {
  const Vec3 reading{-0.5f * kStandardGravity, 0.866f * kStandardGravity, 0};
  Vec3 a = screen_acceleration(reading, GetParam().angle);
  testing::expect_near(a, GetParam().expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Angles, ScreenAcceleration,
                         ::testing::Values(Turn{0, {0.5f, -0.866f, 0}}, Turn{90, {0.866f, 0.5f, 0}},
                                           Turn{180, {-0.5f, 0.866f, 0}},
                                           Turn{270, {-0.866f, -0.5f, 0}},
                                           Turn{-90, {-0.866f, -0.5f, 0}},
                                           Turn{88, {0.866f, 0.5f, 0}}));

TEST(ScreenAccelerationFacing, LyingFaceUpReadsMinusOneGOutOfTheScreen) {
  Vec3 a = screen_acceleration({0, 0, kStandardGravity}, 90);
  EXPECT_NEAR(a.z, -1.0f, 1e-5f);
  EXPECT_NEAR(a.x, 0.0f, 1e-6f);
}

}  // namespace
}  // namespace pa
