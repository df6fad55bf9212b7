// Rotations: the Euler convention and its read-back range.
#include <gtest/gtest.h>

#include "support/vec3_near.h"

#include <cmath>

#include "engine/core/math.h"

namespace pa {
namespace {

using testing::expect_near;

TEST(Quat, SingleAxisTurnsFollowTheLeftHandedAxes) {
  expect_near(Quat::euler(0, 90, 0) * Vec3::forward(), Vec3::right());  // yaw turns right
  expect_near(Quat::euler(90, 0, 0) * Vec3::forward(), {0, -1, 0});     // pitch looks down
  expect_near(Quat::euler(0, 0, 90) * Vec3::right(), Vec3::up());       // roll lifts the right
  expect_near(Quat::euler(0, 90, 0).forward(), Vec3::right());
}

TEST(Quat, EulerAppliesRollThenPitchThenYaw) {
  // Pitch before yaw: forward goes down, and yaw about y leaves straight down alone.
  expect_near(Quat::euler(90, 90, 0) * Vec3::forward(), {0, -1, 0});
  // Roll before yaw: right goes up, and yaw leaves up alone.
  expect_near(Quat::euler(0, 90, 90) * Vec3::right(), Vec3::up());
  // Roll before pitch: right goes up, then pitch turns up to forward.
  expect_near(Quat::euler(90, 0, 90) * Vec3::right(), Vec3::forward());
}

struct EulerCase {
  Vec3 given;
  Vec3 read_back;
};

class EulerReadBack : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerReadBack, LiesInZeroTo360AndRebuildsTheRotation) {
  Quat q = Quat::euler(GetParam().given);
  Vec3 e = q.euler_angles();
  for (float a : {e.x, e.y, e.z}) {
    EXPECT_GE(a, 0.0f);
    EXPECT_LT(a, 360.0f);
    EXPECT_FALSE(std::signbit(a)) << "a read-back of -0";
  }
  expect_near(e, GetParam().read_back, 2e-2f);
  EXPECT_LT(Quat::angle(Quat::euler(e), q), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerReadBack,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}},
                                           EulerCase{{-10, 370, 0}, {350, 10, 0}},
                                           EulerCase{{30, 45, 60}, {30, 45, 60}},
                                           EulerCase{{0, -90, -45}, {0, 270, 315}},
                                           EulerCase{{89, 200, 10}, {89, 200, 10}},
                                           EulerCase{{0, 359.99f, 0}, {0, 359.99f, 0}}));

TEST(Quat, StraightUpOrDownStillReadsBackToTheSameRotation) {
  for (Vec3 given : {Vec3{90, 30, 20}, Vec3{-90, 200, 45}, Vec3{270, 0, 10}}) {
    Quat q = Quat::euler(given);
    EXPECT_LT(Quat::angle(Quat::euler(q.euler_angles()), q), 0.05f) << given.x << " " << given.y;
  }
}

TEST(Quat, LookRotationPointsForwardAtTheTarget) {
  Vec3 dir = Vec3{3, 4, 5}.normalized();
  expect_near(Quat::look_rotation(dir) * Vec3::forward(), dir);
  expect_near(Quat::from_to(Vec3::forward(), -Vec3::forward()) * Vec3::forward(), {0, 0, -1});
}

}  // namespace
}  // namespace pa
