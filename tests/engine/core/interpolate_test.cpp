// Interpolations clamp their factor; rounding sends halves to even.
#include <gtest/gtest.h>

#include "engine/core/interpolate.h"

namespace pa {
namespace {

TEST(Interpolate, FactorsOutsideZeroToOneAreClamped) {
  EXPECT_EQ(lerp(2.0f, 10.0f, -1.0f), 2.0f);
  EXPECT_EQ(lerp(2.0f, 10.0f, 3.0f), 10.0f);
  EXPECT_EQ(lerp(Vec3{0, 0, 0}, Vec3{1, 2, 3}, 5.0f), (Vec3{1, 2, 3}));
  EXPECT_EQ(lerp(Color::black(), Color::white(), -2.0f), Color::black());
  EXPECT_FLOAT_EQ(lerp_angle(10.0f, 30.0f, 4.0f), 30.0f);
  Quat a = Quat::euler(0, 10, 0), b = Quat::euler(0, 80, 0);
  // Quaternions are compared by the angle between them, since rounding and an opposite sign would
  // defeat an exact comparison of the same rotation.
  EXPECT_LT(Quat::angle(nlerp(a, b, 9.0f), b), 0.01f);
  EXPECT_LT(Quat::angle(nlerp(a, b, -9.0f), a), 0.01f);
}

TEST(Interpolate, AnglesGoTheShortestWayRound) {
  EXPECT_FLOAT_EQ(lerp_angle(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(lerp_angle(10.0f, 350.0f, 0.5f), 0.0f);
  // 540 is 180 past a full turn, and an exact half turn comes out positive. From 90 to -180 is
  // -270, which is the same turn as +90.
  EXPECT_FLOAT_EQ(delta_angle(0.0f, 540.0f), 180.0f);
  EXPECT_FLOAT_EQ(delta_angle(90.0f, -180.0f), 90.0f);
  // Rotations take the shorter arc even when the quaternions have opposite signs.
  Quat a = Quat::euler(0, 170, 0), b = Quat::euler(0, -170, 0);
  EXPECT_LT(Quat::angle(nlerp(a, b, 0.5f), Quat::euler(0, 180, 0)), 0.01f);
}

TEST(Interpolate, RoundingSendsHalvesToTheEvenNeighbour) {
  struct Case {
    float v, rounded;
  };
  for (Case c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{-0.5f, 0}, Case{-1.5f, -2},
                 Case{2.4f, 2}, Case{2.6f, 3}})
    EXPECT_EQ(round_half_even(c.v), c.rounded) << c.v;
}

TEST(Interpolate, MoveTowardsStopsAtTheTarget) {
  EXPECT_EQ(move_towards(0.0f, 1.0f, 0.25f), 0.25f);
  EXPECT_EQ(move_towards(0.0f, 1.0f, 5.0f), 1.0f);
  EXPECT_EQ(move_towards(1.0f, -1.0f, 0.5f), 0.5f);
  // The target is 5 away, so a step of 10 lands on it exactly, while a step of 1 covers a fifth of
  // the way and gives y = 3/5.
  EXPECT_EQ(move_towards(Vec3{0, 0, 0}, Vec3{0, 3, 4}, 10.0f), (Vec3{0, 3, 4}));
  EXPECT_NEAR(move_towards(Vec3{0, 0, 0}, Vec3{0, 3, 4}, 1.0f).y, 0.6f, 1e-6f);
}

}  // namespace
}  // namespace pa
