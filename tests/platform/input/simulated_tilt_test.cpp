#include "platform/input/simulated_tilt.h"

#include <gtest/gtest.h>

namespace pa {
namespace {

Vec3 settle(SimulatedTilt& tilt, float seconds) {
  for (float t = 0; t < seconds; t += 1.0f / 60) tilt.advance(1.0f / 60);
  return tilt.acceleration();
}

TEST(SimulatedTilt, RestsUprightAndLeansSmoothlyToHalfAG) {
  SimulatedTilt tilt;
  EXPECT_EQ(tilt.acceleration(), (Vec3{0, -1, 0}));
  EXPECT_FALSE(tilt.active());

  tilt.set_keys(false, true);
  tilt.advance(1.0f / 60);
  float first = tilt.acceleration().x;
  EXPECT_GT(first, 0.0f);
  EXPECT_LT(first, 0.2f);  // no jump on the first frame
  // Past a 0.1 g steering threshold within a few frames, settled well within half a second.
  tilt.advance(3.0f / 60);
  EXPECT_GT(tilt.acceleration().x, 0.1f);
  Vec3 a = settle(tilt, 0.5f);
  EXPECT_NEAR(a.x, SimulatedTilt::kFullLean, 1e-3f);
  EXPECT_NEAR(a.length(), 1.0f, 1e-5f);
  EXPECT_LT(a.y, 0.0f);
}

TEST(SimulatedTilt, BothKeysCancelAndReleaseReturnsExactlyToRest) {
  SimulatedTilt tilt;
  tilt.set_keys(true, false);
  EXPECT_NEAR(settle(tilt, 1).x, -SimulatedTilt::kFullLean, 1e-3f);
  tilt.set_keys(true, true);
  EXPECT_EQ(settle(tilt, 2), (Vec3{0, -1, 0}));
  EXPECT_FALSE(tilt.active());
}

TEST(SimulatedTilt, StickHasADeadZoneAndScalesPastIt) {
  struct Case {
    float deflection;
    float lean;  // in g, once settled
  };
  const Case cases[] = {{0.1f, 0}, {-0.14f, 0}, {1, 0.5f}, {-1, -0.5f}, {3, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deflection);
    SimulatedTilt tilt;
    tilt.set_stick(c.deflection);
    EXPECT_NEAR(settle(tilt, 1).x, c.lean, 1e-3f);
  }
  SimulatedTilt tilt;
  tilt.set_stick(0.575f);  // half way between the dead zone and full deflection
  EXPECT_NEAR(settle(tilt, 1).x, 0.25f, 1e-3f);
}

TEST(SimulatedTilt, KeysAndStickTogetherNeverLeanPastFull) {
  SimulatedTilt tilt;
  tilt.set_keys(false, true);
  tilt.set_stick(1);
  EXPECT_NEAR(settle(tilt, 1).x, SimulatedTilt::kFullLean, 1e-3f);
  tilt.advance(-1);  // a clock that went backwards changes nothing
  EXPECT_NEAR(tilt.acceleration().x, SimulatedTilt::kFullLean, 1e-3f);
}

}  // namespace
}  // namespace pa
